// Time of the facts of a transformation for the matrices a class meets,
// beside the reference of the same eight texts evaluated by AtaiHyoka, and
// beside the same facts from decimals only:
//
//   bench_facts --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// The work-unit budget of the exact numbers is calibrated here too: the
// hard cases run with an unbounded budget report their units per
// millisecond as the counter "units_per_ms".

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "entry/evaluate.h"
#include "algebra/exact_number.h"
#include "algebra/transform_facts.h"

namespace {

using Texts = std::array<std::string, 4>;

struct Case {
    Texts curve;
    Texts matrix;
};

const Case kReflection = {{"0", "1", "0", "0"}, {"0", "1", "1", "0"}};
const Case kRotation30 = {{"0", "1", "0", "0"}, {"Cos30", "-Sin30", "Sin30", "Cos30"}};
const Case kGolden = {{"1", "-2", "3", "-4"}, {"1", "1", "1", "0"}};
const Case kRotation15 = {{"1", "-2", "3", "-4"}, {"Cos15", "-Sin15", "Sin15", "Cos15"}};
const Case kNested = {{"√2", "√3", "√5", "√7"}, {"√2", "√3", "1", "1"}};
const Case kRotation17 = {{"0", "1", "0", "0"}, {"Cos17", "-Sin17", "Sin17", "Cos17"}};

void BM_Facts(benchmark::State& state, const Case* c) {
    for (auto _ : state) benchmark::DoNotOptimize(ComputeTransformFacts(c->curve, c->matrix));
}

void BM_FactsInDecimals(benchmark::State& state, const Case* c) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeTransformFactsInDecimals(c->curve, c->matrix));
    }
}

// The reference: what a commit of all eight texts costs in evaluation.
void BM_AtaiHyokaOfTheEightTexts(benchmark::State& state, const Case* c) {
    for (auto _ : state) {
        for (const std::string& t : c->curve) benchmark::DoNotOptimize(AtaiHyoka(t));
        for (const std::string& t : c->matrix) benchmark::DoNotOptimize(AtaiHyoka(t));
    }
}

#define ICHIJI_FACTS_CASE(name)                                                    \
    BENCHMARK_CAPTURE(BM_AtaiHyokaOfTheEightTexts, name, &k##name);               \
    BENCHMARK_CAPTURE(BM_Facts, name, &k##name);                                   \
    BENCHMARK_CAPTURE(BM_FactsInDecimals, name, &k##name)

ICHIJI_FACTS_CASE(Reflection);
ICHIJI_FACTS_CASE(Rotation30);
ICHIJI_FACTS_CASE(Golden);
ICHIJI_FACTS_CASE(Rotation15);
ICHIJI_FACTS_CASE(Nested);
ICHIJI_FACTS_CASE(Rotation17);

// Work units per millisecond of exact arithmetic: products and roots of
// numbers with several large radicands, with no budget in the way.
void BM_WorkUnitsPerMillisecond(benchmark::State& state) {
    const ExactNumber a = *ReadEntry("123456789√97").Exact + *ReadEntry("2√83／√79").Exact;
    const ExactNumber b = *ReadEntry("-987654321√89").Exact + *ReadEntry("3√73").Exact;
    std::uint64_t units = 0;
    for (auto _ : state) {
        ExactBudget budget(~std::uint64_t{0} >> 1);
        const ExactNumber p = a * b * a + b;
        benchmark::DoNotOptimize(ExactNumber::Divide(p, a));
        benchmark::DoNotOptimize(SquareRoot(p * p));
        units += ExactBudget::Spent();
    }
    state.counters["units_per_ms"] =
        benchmark::Counter(static_cast<double>(units) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorkUnitsPerMillisecond);

}  // namespace

BENCHMARK_MAIN();
