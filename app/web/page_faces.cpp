/*
 * Finds the first text on screen that the cut faces cannot show and reports it once. An event
 * filter on the application hands widgets being painted, shown or retitled to Look, which reads
 * their text and tests it with CutFacesHold against a list built on first use. The first failure
 * sets asked_, which ends the watch for good.
 */
#include "app/web/page_faces.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <algorithm>
#include <vector>

#include "app/toolkit/paintbox.h"

namespace {

// The list the faces are cut to, built in (app/CMakeLists.txt).
constexpr char16_t kShown[] = {
#include "shown_characters.inc"
};

const std::vector<char32_t>& Shown() {
    // Sorted and without duplicates, as the binary search in CutFacesHold needs; built once, on
    // the first call.
    static const std::vector<char32_t> shown = [] {
        const QString text = QString::fromUtf16(kShown);
        std::vector<char32_t> out;
        for (const char32_t c : text.toUcs4()) out.push_back(c);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return shown;
}

}  // namespace

bool CutFacesHold(QStringView text) {
    const std::vector<char32_t>& shown = Shown();
    // Goes by whole code points, so U+20BB7 is one lookup, not two surrogates. A line break (0x0A)
    // passes without a lookup, and an empty text holds.
    for (const char32_t c : text.toUcs4())
        if (c >= 0x20 && c != 0x7F && !std::binary_search(shown.begin(), shown.end(), c)) return false;
    return true;
}

WholeFacesWatch::WholeFacesWatch(std::function<void(const QString&)> need, QObject* parent)
    : QObject(parent), need_(std::move(need)) {
    // Installed before the scan, because Look removes it on a find; need may thus run before this
    // constructor returns.
    qApp->installEventFilter(this);
    // What is on screen already.
    for (QWidget* w : QApplication::allWidgets())
        if (!asked_ && w->isVisible()) Look(*w);
}

WholeFacesWatch::~WholeFacesWatch() {
    if (!asked_) qApp->removeEventFilter(this);
}

void WholeFacesWatch::Look(const QWidget& w) {
    QStringList texts;
    if (w.isWindow()) texts << w.windowTitle();
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) texts << b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(&w)) texts << l->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(&w)) texts << g->title();
    else if (const auto* e = qobject_cast<const QLineEdit*>(&w)) texts << e->text();
    else if (const auto* p = qobject_cast<const QPlainTextEdit*>(&w)) texts << p->toPlainText();
    else if (const auto* m = qobject_cast<const QMenu*>(&w))
        for (const QAction* a : m->actions()) texts << a->text();
    for (const QString& t : texts) {
        if (CutFacesHold(t)) continue;
        // Set before need_ runs, so that eventFilter ignores a paint or show it causes instead of
        // calling need_ again.
        asked_ = true;
        // Once: the whole faces then hold every character there is.
        qApp->removeEventFilter(this);
        if (need_) need_(t);
        return;
    }
}

bool WholeFacesWatch::eventFilter(QObject* watched, QEvent* event) {
    if (asked_ || !watched->isWidgetType()) return false;
    switch (event->type()) {
        case QEvent::Paint:
            // The views draw the program's own figures and names.
            if (qobject_cast<TPaintBox*>(watched)) break;
            [[fallthrough]];
        case QEvent::Show:
        case QEvent::WindowTitleChange:
            Look(*static_cast<QWidget*>(watched));
            break;
        default:
            break;
    }
    return false;
}
