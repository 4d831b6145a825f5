// The 「演習」 mode turned on and off: the open lesson's exercise set when
// it has one, otherwise a practice set of every template drawn afresh.
#include <QCoreApplication>
#include <QDateTime>

#include "app/exercise/exercise_part.h"
#include "app/toolkit/message.h"
#include "app/window/varnok_form.h"
#include "app/window/varnok_lesson.h"

void TVarnok_Form::ToggleExercises() {
    if (Exercises->Active()) {
        Exercises->Stop();
        return;
    }
    const exercise::ExerciseSet set =
        Lesson && Lesson->Doc.exercises
            ? *Lesson->Doc.exercises
            : PracticeSet(static_cast<std::uint64_t>(QDateTime::currentSecsSinceEpoch()));
    std::string why;
    if (!Exercises->Start(set, &why))
        ShowMessage(this, QCoreApplication::translate("Exercise", "演習を始められません。\n%1")
                              .arg(QString::fromStdString(why)));
}

void TVarnok_Form::StartExerciseSet(const exercise::ExerciseSet& set) {
    if (Exercises->Active()) Exercises->Stop();
    std::string why;
    if (!Exercises->Start(set, &why))
        ShowMessage(this, QCoreApplication::translate("Exercise", "演習を始められません。\n%1")
                              .arg(QString::fromStdString(why)));
}

std::optional<exercise::ExerciseSet> TVarnok_Form::SetToShare() const {
    if (Exercises && Exercises->Active()) return Exercises->Set();
    return std::nullopt;
}

std::optional<exercise::ExerciseSet> TVarnok_Form::SetOfCodes() const {
    if (const auto shared = SetToShare()) return shared;
    if (Lesson && Lesson->Doc.exercises) return *Lesson->Doc.exercises;
    return std::nullopt;
}
