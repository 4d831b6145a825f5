/*
 * Runs a scrollable window whose controls are children of one client surface. The position and
 * size setters store outer values, which ApplyOuterGeometry turns into the client size Qt expects,
 * once more at the first show. UpdateExtent has to follow the placing of controls, since scrolling
 * depends on the minimum size it sets. File drags and drops pass through event to the drop
 * handler.
 */
#include "app/toolkit/form.h"

#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QShowEvent>

#include "app/toolkit/color.h"

TForm::TForm() : client_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    // The surface grows with the window but never shrinks below its minimum size; from there on
    // the scroll bars appear.
    setWidgetResizable(true);
    setWidget(client_);
    client_->setAutoFillBackground(true);
    // Closing only hides the form, so it can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TForm::SetColor(TColor color) {
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, ToQColor(color));
    client_->setPalette(pal);
    QPalette own = palette();
    own.setColor(QPalette::Window, ToQColor(color));
    setPalette(own);
    viewport()->setPalette(own);
}

void TForm::SetTop(int top) { top_ = top; ApplyOuterGeometry(); }
void TForm::SetLeft(int left) { left_ = left; ApplyOuterGeometry(); }
void TForm::SetWidth(int width) { width_ = width; ApplyOuterGeometry(); }
void TForm::SetHeight(int height) { height_ = height; ApplyOuterGeometry(); }

void TForm::ApplyOuterGeometry() {
    // Qt sizes the client area; the frame is known only once the window
    // manager has framed the window (and is zero without one).
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const int fw = isVisible() ? frame.width() - inner.width() : 0;
    const int fh = isVisible() ? frame.height() - inner.height() : 0;
    move(left_, top_);
    // With width_ 800 and a frame 16 pixels wider than the client area, Qt gets 784. The floor of
    // 1 covers a size not set yet, still 0.
    resize(std::max(width_ - fw, 1), std::max(height_ - fh, 1));
}

void TForm::UpdateExtent() {
    int right = 0, bottom = 0;
    for (QObject* o : client_->children()) {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            // QRect::right() is left + width - 1: a control at 10, 90 wide, gives 99, so its
            // extent is 100.
            right = std::max(right, w->geometry().right() + 1);
            bottom = std::max(bottom, w->geometry().bottom() + 1);
        }
    }
    client_->setMinimumSize(right, bottom);
}

void TForm::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising. The flag
    // is set before the handler runs, so a show from inside it cannot fire OnActivate again.
    if (!event->spontaneous() && !activated_) {
        activated_ = true;
        ApplyOuterGeometry();
        RunGuarded(OnActivate, this);
    }
}

void TForm::SetOnDropFiles(std::function<void(const QStringList&)> handler) {
    onDropFiles_ = std::move(handler);
    // An empty handler turns drops off again.
    setAcceptDrops(static_cast<bool>(onDropFiles_));
}

namespace {
QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    // Drags without local files, such as web links, give an empty list, which the drag and drop
    // handlers do not accept.
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}
}  // namespace

bool TForm::event(QEvent* event) {
    // A scroll area hands drag events only to its viewport; a drop that
    // reaches the window itself (no control under the pointer takes drops)
    // is the window's.
    if (onDropFiles_) {
        switch (event->type()) {
            case QEvent::DragEnter:
                dragEnterEvent(static_cast<QDragEnterEvent*>(event));
                return true;
            case QEvent::DragMove:
                dragMoveEvent(static_cast<QDragMoveEvent*>(event));
                return true;
            case QEvent::Drop:
                dropEvent(static_cast<QDropEvent*>(event));
                return true;
            default:
                break;
        }
    }
    return QScrollArea::event(event);
}

void TForm::dragEnterEvent(QDragEnterEvent* event) {
    if (onDropFiles_ && !LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm::dragMoveEvent(QDragMoveEvent* event) {
    if (onDropFiles_ && !LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    if (!onDropFiles_ || files.isEmpty()) return;
    event->acceptProposedAction();
    // The copy keeps the running handler alive if it calls SetOnDropFiles itself.
    const auto handler = onDropFiles_;
    RunGuarded([&](TObject*) { handler(files); }, this);
}
