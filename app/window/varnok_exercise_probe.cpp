// For the page's tests: the 「演習」 mode as the page shows it, printed on the
// console (the question line, the last verdict, the completion code once
// there is one) and where its 「次へ」 button is in the canvas.
#ifdef Q_OS_WASM
#include <emscripten.h>

#include <QPushButton>
#include <cstdio>

#include "app/exercise/exercise_part.h"
#include "app/window/varnok_form.h"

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
#endif
