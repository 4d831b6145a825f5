// The 「演習」 mode turned on and off: the open lesson's exercise set when
// it has one, otherwise a practice set of every template drawn afresh.
#include <QCoreApplication>
#include <QDateTime>

#include "app/exercise/exercise_part.h"
#include "app/language/window_language.h"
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
        ShowMessage(this, QCoreApplication::translate("Exercise", "演習を始められません。") + "\n" +
                              QString::fromStdString(why));
}
