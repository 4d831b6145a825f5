// Making an exercise and checking an answer, as the 「演習」 mode does on
// every question and every 決定: the question drawn from a seed, its exact
// answer computed, then one right answer and one classic mistake checked.
// For each template, Google Benchmark's runs, then the median of 301 timed
// rounds in microseconds against the target of 1 ms.
//
//   bench/exercise [BUILD_DIR] [benchmark flags]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "exercise/exercise.h"

namespace {

using Clock = std::chrono::steady_clock;

// One round: make the question of this seed and check two answers.
bool Round(exercise::Template t, std::uint64_t seed) {
    const exercise::Made made = exercise::Make(exercise::Draw(t, seed, 0));
    if (!made.exercise) return false;
    const std::vector<std::string> right = made.exercise->AnswerTexts();
    std::vector<std::string> wrong = right;
    std::reverse(wrong.begin(), wrong.end());
    wrong[0] = "-" + wrong[0];
    return exercise::Check(*made.exercise, right).right &&
           !exercise::Check(*made.exercise, wrong).message.empty();
}

void BM_MakeAndCheck(benchmark::State& state) {
    const auto t = exercise::kTemplates[static_cast<std::size_t>(state.range(0))];
    std::uint64_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Round(t, seed++ % 1000));
    state.SetLabel(std::string(exercise::TemplateName(t)));
}
BENCHMARK(BM_MakeAndCheck)->DenseRange(0, static_cast<int>(exercise::kTemplates.size()) - 1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nmaking and checking an exercise, median of 301 rounds (target: within 1000 µs)\n");
    bool within = true;
    for (exercise::Template t : exercise::kTemplates) {
        std::vector<double> us;
        for (std::uint64_t seed = 0; seed < 301; ++seed) {
            const auto start = Clock::now();
            if (!Round(t, seed)) {
                std::printf("%s: seed %llu did not check right\n",
                            std::string(exercise::TemplateName(t)).c_str(),
                            static_cast<unsigned long long>(seed));
                return 1;
            }
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        std::nth_element(us.begin(), us.begin() + 150, us.end());
        const double median = us[150];
        within &= median <= 1000;
        std::printf("  %-16s %8.1f µs\n", std::string(exercise::TemplateName(t)).c_str(), median);
    }
    std::printf("%s\n", within ? "every median within 1 ms" : "a median over 1 ms");
    return within ? 0 : 1;
}
