/*
 * Sets up a benchmark run, then keeps the medians it reports so that a program can compare them
 * afterwards. The constructor settles the platform and the flags, Run executes the benchmarks, and
 * Find looks up what ReportRuns collected meanwhile, so it has nothing to return before Run.
 */
#include "bench/median_runs.h"

#include <cstring>

namespace {

bool Given(int argc, char** argv, const char* flag) {
    // Compares by prefix, so "--benchmark_repetitions" also matches "--benchmark_repetitions=10".
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    return false;
}

}  // namespace

const std::map<std::string, double>* MedianReporter::Find(
    const std::string& run, std::initializer_list<const char*> counters) const {
    const auto found = medians_.find(run);
    if (found == medians_.end()) return nullptr;
    for (const char* c : counters)
        if (!found->second.contains(c)) return nullptr;
    return &found->second;
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& r : runs) {
        if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
        // Built from the name's parts, since the full name of an aggregate also carries suffixes
        // such as "/manual_time" and "_median".
        auto& kept = medians_[r.run_name.function_name + "/" + r.run_name.args];
        for (const auto& [name, counter] : r.counters) kept[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

// Must run before QApplication is constructed, which reads the variable; platform_ is therefore
// declared ahead of app_.
MedianRuns::Platform::Platform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

MedianRuns::MedianRuns(int& argc, char** argv) : app_(argc, argv) {
    // Medians need repetitions. The flags added stay for the whole run, as
    // the command line's own do.
    static char reps[] = "--benchmark_repetitions=31";
    static char only[] = "--benchmark_report_aggregates_only=true";
    static char shuffle[] = "--benchmark_enable_random_interleaving=true";
    static char minTime[] = "--benchmark_min_time=0.1";
    std::vector<char*> args(argv, argv + argc);
    if (!Given(argc, argv, "--benchmark_repetitions")) {
        args.push_back(reps);
        // Added only beside the default repetitions: a caller who chooses the count still sees
        // each repetition.
        if (!Given(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(only);
    }
    if (!Given(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(shuffle);
    if (!Given(argc, argv, "--benchmark_min_time")) args.push_back(minTime);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
}

const MedianReporter& MedianRuns::Run() {
    benchmark::RunSpecifiedBenchmarks(&reporter_);
    benchmark::Shutdown();
    return reporter_;
}
