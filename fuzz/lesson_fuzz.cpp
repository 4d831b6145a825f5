// Any bytes as a lesson file: no crash, no hang, no sanitizer report. A file
// that is accepted holds only texts the keypad types (points and chains too),
// within the limits, each one evaluates, and it survives writing and reading
// back unchanged, written as version 1 whenever no scene needs version 2.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "entry/evaluate.h"
#include "lesson/lesson.h"

namespace {
void CheckText(const std::string& text, bool matrix) {
    const auto keys = lesson::KeysOf(text, matrix);
    if (!keys) std::abort();
    std::string typed;
    for (const std::string& k : *keys) typed += k;
    if (typed != text) std::abort();  // the keys type exactly the text
    if (!std::isfinite(AtaiHyoka(text))) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const lesson::ReadResult read = lesson::ReadLesson(bytes);
    if (!read.lesson) {
        if (read.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const lesson::Lesson& l = *read.lesson;
    if (l.scenes.empty() || l.scenes.size() > lesson::kMaxScenes) std::abort();
    for (const lesson::Scene& s : l.scenes) {
        for (const std::string& t : s.curve) CheckText(t, false);
        for (const std::string& t : s.matrix) CheckText(t, true);
        if (s.points.size() > lesson::kMaxPoints || s.chain.size() > lesson::kMaxChain) std::abort();
        for (const auto& p : s.points)
            for (const std::string& t : p) {
                if (t.empty()) std::abort();
                CheckText(t, true);
            }
        for (const auto& m : s.chain)
            for (const std::string& t : m) CheckText(t, true);
    }
    // A version 1 file is written back as version 1 exactly when it can be;
    // one with an exercise set or words in two languages as version 3.
    bool version2 = false;
    for (const lesson::Scene& s : l.scenes) version2 |= s.NeedsVersion2();
    const std::string written = lesson::WriteLesson(l);
    const char* version = l.exercises || l.NeedsVersion3() ? "\"version\": 3"
                          : version2                          ? "\"version\": 2"
                                                              : "\"version\": 1";
    if (written.find(version) == std::string::npos) std::abort();
    const lesson::ReadResult again = lesson::ReadLesson(written);
    if (!again.lesson || !(*again.lesson == l)) std::abort();
    return 0;
}
