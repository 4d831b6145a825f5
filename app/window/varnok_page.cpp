// The window's side of the page's parts (app/web/): what they are given of
// the window, and the page tests' look at the window's size and zoom.
#include <QComboBox>
#include <QScrollBar>
#include <cstdio>

#include "app/toolkit/elidedlabel.h"
#include "app/web/page_host.h"
#include "app/window/scene_link_opening.h"
#include "app/window/varnok_form.h"
#include "app/window/varnok_lesson.h"
#include "app/working/working_part.h"

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

PageHost TVarnok_Form::ForPage() {
    PageHost host;
    host.window = this;
    host.sourceView = PaintBox1;
    host.transformedView = PaintBox2;
    host.factsLine = LblFacts;
    host.repaint = [this] { PaintBoxPaint(nullptr); };
    host.setFitZoom = [this](int percent) { SetFitZoom(percent); };
    host.openLink = [this](const QString& link) { OpenSceneLink(*this, link); };
    host.openLesson = [this](std::shared_ptr<OpenLesson> lesson, int scene) {
        Lesson = std::move(lesson);
        GoToScene(scene);
    };
    host.dropFiles = [this](const QStringList& files) { DropFiles(files); };
    return host;
}

#ifdef Q_OS_WASM
// For the page's tests: the window's size, the chosen and the shown zoom,
// and whether a scroll bar shows.
extern "C" EMSCRIPTEN_KEEPALIVE void ichiji_print_window() {
    if (!Varnok_Form) return;
    std::printf("ichiji: window %d %d zoom %d shown %d bars %d %d\n", Varnok_Form->width(),
                Varnok_Form->height(), Varnok_Form->Zoom(), Varnok_Form->ShownZoom(),
                Varnok_Form->horizontalScrollBar()->isVisible() ? 1 : 0,
                Varnok_Form->verticalScrollBar()->isVisible() ? 1 : 0);
    std::fflush(stdout);
}

// For the page's tests: where the 「途中式」 window's lines are in the canvas,
// the part of them in sight (its place in the lines' picture and its size),
// and the kind chosen; "none" while the window is not shown.
extern "C" EMSCRIPTEN_KEEPALIVE void ichiji_print_working() {
    const WorkingWindow* working = Varnok_Form ? Varnok_Form->Working->Window() : nullptr;
    if (!working || !working->isVisible()) {
        std::printf("ichiji: working none\n");
    } else {
        const QWidget* lines = working->Lines();
        const QRect seen = lines->visibleRegion().boundingRect();
        const QPoint at = lines->mapToGlobal(seen.topLeft());
        std::printf("ichiji: working %d %d from %d %d size %d %d kind %d\n", at.x(), at.y(), seen.x(),
                    seen.y(), seen.width(), seen.height(), working->KindChoice()->currentIndex());
    }
    std::fflush(stdout);
}
#endif
