// Any bytes as an exercise set (the lesson's "exercises" field): no crash,
// no hang, no sanitizer report. A set that is accepted makes its exercises
// within the limits; each one's own answer checks right, an unreadable entry
// is named as such, it has its three hints, and the set survives writing
// and reading back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/exercise_set.h"
#include "lesson/lesson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const lesson::ExerciseSetRead read = lesson::ReadExerciseSet(bytes);
    if (!read.set) {
        if (read.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const exercise::MadeSet made = exercise::MakeSet(*read.set);
    if (!made.error.empty() || made.exercises.empty() ||
        made.exercises.size() > exercise::kMaxExercises)
        std::abort();
    for (const exercise::Exercise& e : made.exercises) {
        const std::vector<std::string> answer = e.AnswerTexts();
        if (!exercise::Check(e, answer).right) std::abort();
        std::vector<std::string> unreadable = answer;
        unreadable[0] = "1／0";
        if (exercise::Check(e, unreadable).mistake != exercise::Mistake::Unreadable) std::abort();
        const exercise::Hints h = exercise::HintsOf(e);
        if (h.first.empty() || h.formula.empty()) std::abort();
    }
    lesson::Lesson l;
    l.title = "t";
    l.scenes.resize(1);
    l.exercises = *read.set;
    const lesson::ReadResult again = lesson::ReadLesson(lesson::WriteLesson(l));
    if (!again.lesson || !(*again.lesson == l)) std::abort();
    return 0;
}
