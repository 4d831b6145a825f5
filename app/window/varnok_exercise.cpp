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

void TVarnok_Form::StartExerciseSet(const exercise::ExerciseSet& set) {
    if (Exercises->Active()) Exercises->Stop();
    std::string why;
    if (!Exercises->Start(set, &why))
        ShowMessage(this, QCoreApplication::translate("Exercise", "演習を始められません。") + "\n" +
                              QString::fromStdString(why));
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

#ifdef Q_OS_WASM
#include <emscripten.h>

#include <QPushButton>
#include <cstdio>

// For the page's tests: the 「演習」 mode as the page shows it, printed on the
// console (the question line, the last verdict, the completion code once
// there is one) and where its 「次へ」 button is in the canvas.
extern "C" EMSCRIPTEN_KEEPALIVE void ichiji_print_exercise() {
    const ExercisePart* part = Varnok_Form ? Varnok_Form->Exercises : nullptr;
    if (!part || !part->Active()) {
        std::printf("ichiji: exercise none\n");
    } else {
        std::printf("ichiji: exercise %zu/%zu\t%s\t%s\n", part->Index() + 1, part->Count(),
                    part->QuestionLine().c_str(), part->Message().c_str());
        const std::string code = part->CompletionCode();
        if (!code.empty()) std::printf("ichiji: exercise-code\t%s\n", code.c_str());
        if (const QPushButton* next = part->NextButton(); next && next->isVisible()) {
            const QPoint at = next->mapToGlobal(next->rect().center());
            std::printf("ichiji: exercise-next %d %d\n", at.x(), at.y());
        }
    }
    std::fflush(stdout);
}

// For the page's tests: the completion code the page makes of the mode's set
// for every answer right and no hint taken, by the page's own hash.
extern "C" EMSCRIPTEN_KEEPALIVE void ichiji_print_exercise_code() {
    const ExercisePart* part = Varnok_Form ? Varnok_Form->Exercises : nullptr;
    if (!part || !part->Active()) return;
    const std::vector<exercise::Outcome> allRight(part->Count(), {true, 0});
    std::printf("ichiji: exercise-all-right\t%s\n",
                exercise::CompletionCode(part->Set(), allRight, Sha256Of).c_str());
    std::fflush(stdout);
}
#endif
