// Time of one evaluation of an entry text: the typical keypad texts, and
// texts of a megabyte, which must stay linear in their length.
//
//   bench_evaluate --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <string>

#include "entry/evaluate.h"

namespace {

void BM_Typical(benchmark::State& state, const char* text) {
    for (auto _ : state) benchmark::DoNotOptimize(AtaiHyoka(text));
}

BENCHMARK_CAPTURE(BM_Typical, root_three_over_two, "√3／2");
BENCHMARK_CAPTURE(BM_Typical, two_sin_thirty, "2Sin30");
BENCHMARK_CAPTURE(BM_Typical, minus_two_root_three_over_three_root_five, "-2√3／3√5");

std::string Repeat(const std::string& piece, std::size_t bytes) {
    std::string s;
    while (s.size() + piece.size() <= bytes) s += piece;
    return s;
}

// The kinds of long text: nines (a run too long to convert), zeros with a
// digit at the end (a value, read to the end), key texts (the split and the
// first marker come early, the rest fails at once) and bytes that are not
// UTF-8 (no marker, every search runs to the end).
std::string LongText(int kind, std::size_t bytes) {
    switch (kind) {
        case 0: return std::string(bytes, '9');
        case 1: return std::string(bytes - 1, '0') + "5";
        case 2: return Repeat("12√3／-Sin", bytes);
        default: return std::string(bytes, '\xFF');
    }
}

void BM_Long(benchmark::State& state) {
    const std::string text = LongText(static_cast<int>(state.range(0)),
                                      static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(AtaiHyoka(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.SetComplexityN(state.range(1));
}

BENCHMARK(BM_Long)
    ->ArgNames({"kind", "bytes"})
    ->ArgsProduct({{0, 1, 2, 3}, {1 << 20}})
    ->Unit(benchmark::kMicrosecond);

// A run of zeros ending in a digit is read to its end: at growing lengths
// it shows that the time grows linearly.
void BM_ZerosScaling(benchmark::State& state) {
    const std::string text = LongText(1, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(AtaiHyoka(text));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ZerosScaling)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 22)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
