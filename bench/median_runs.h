#pragma once
// What the benchmark programs that compare two timings do around their
// benchmarks: Qt on the offscreen platform unless the environment names
// another; unless told otherwise, 31 short repetitions in random order, so
// that changes in the machine's load fall on both sides of a comparison;
// and the median of every counter kept as it is reported.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// Keeps the medians of the counters of every run as they are reported, and
// reports to the console as well.
class MedianReporter final : public benchmark::ConsoleReporter {
public:
    // The counters' medians of the run "<function>/<args>" (as in
    // "BM_Repaint/0/1"), by counter name; nullptr unless it reported a
    // median of every one of `counters`.
    const std::map<std::string, double>* Find(const std::string& run,
                                              std::initializer_list<const char*> counters) const;

    void ReportRuns(const std::vector<Run>& runs) override;

private:
    std::map<std::string, std::map<std::string, double>> medians_;
};

class MedianRuns {
public:
    // Before anything else of Qt or of the benchmarks.
    MedianRuns(int& argc, char** argv);
    // Runs the benchmarks the command line names; what they reported.
    const MedianReporter& Run();

private:
    struct Platform {
        Platform();
    } platform_;
    QApplication app_;
    MedianReporter reporter_;
};
