#include "app/toolkit/form.h"

#include <QScrollBar>
#include <QShowEvent>

#include "app/toolkit/color.h"

TForm::TForm() : client_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(client_);
    client_->setAutoFillBackground(true);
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
    resize(std::max(width_ - fw, 1), std::max(height_ - fh, 1));
}

void TForm::UpdateExtent() {
    int right = 0, bottom = 0;
    for (QObject* o : client_->children()) {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            right = std::max(right, w->geometry().right() + 1);
            bottom = std::max(bottom, w->geometry().bottom() + 1);
        }
    }
    client_->setMinimumSize(right, bottom);
}

void TForm::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (!event->spontaneous() && !activated_) {
        activated_ = true;
        ApplyOuterGeometry();
        RunGuarded(OnActivate, this);
    }
}
