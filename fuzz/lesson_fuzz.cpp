// Any bytes as a lesson file: no crash, no hang, no sanitizer report. A file
// that is accepted holds only texts the keypad types, within the limits, each
// one evaluates, and it survives writing and reading back unchanged.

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
    }
    const lesson::ReadResult again = lesson::ReadLesson(lesson::WriteLesson(l));
    if (!again.lesson || !(*again.lesson == l)) std::abort();
    return 0;
}
