// The 「演習」 mode turned on and off: the open lesson's exercise set when
// it has one, otherwise a practice set of every template drawn afresh.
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
        ShowMessage(this, QString::fromStdString("演習を始められません。\n" + why));
}
