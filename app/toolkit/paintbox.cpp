#include "app/toolkit/paintbox.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/toolkit/color.h"

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent),
      image_(1, 1, QImage::Format_RGB32),
      canvas_(image_, [this] { Drawn(); }) {
    image_.fill(ToQColor(color_));
    // Everything is drawn from the image: no background of Qt's own.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
}

QSize TPaintBox::DeviceSize() const {
    if (size() != deviceFor_) {
        deviceFor_ = size();
        device_ = ratio_ == 1 ? size() : QSize(qRound(width() * ratio_), qRound(height() * ratio_));
    }
    return device_;
}

void TPaintBox::SetZoom(double zoom) {
    if (!(zoom > 0) || zoom == zoom_) return;
    zoom_ = zoom;
    FitImage();
    update();
}

bool TPaintBox::FitImage() {
    const qreal ratio = devicePixelRatioF();
    if (ratio != ratio_) {
        ratio_ = ratio;
        deviceFor_ = QSize();  // work the device size out anew
    }
    canvas_.SetPenScale(ratio_ * zoom_);
    const QSize device = DeviceSize();
    if (image_.size() == device) return false;
    canvas_.Flush();
    QImage bigger(device, QImage::Format_RGB32);
    bigger.fill(ToQColor(color_));
    QPainter(&bigger).drawImage(0, 0, image_);
    image_.swap(bigger);
    return true;
}

void TPaintBox::resizeEvent(QResizeEvent*) {
    // What was drawn for the old size is not to be shown: the next paint
    // request draws the box anew.
    if (FitImage()) imageFresh_ = false;
}

bool TPaintBox::event(QEvent* event) {
    // Moved to a screen of another device pixel ratio: the pixels of the
    // image are the wrong size now; the next paint request redraws them.
    if (event->type() == QEvent::ScreenChangeInternal) {
        if (FitImage()) imageFresh_ = false;
        update();
    }
    return QWidget::event(event);
}

void TPaintBox::SetColor(TColor color) {
    color_ = color;
    // The box hands its colour to the canvas brush, as before every paint.
    canvas_.SetBrushColor(color);
}

const QImage& TPaintBox::Image() {
    canvas_.Flush();
    return image_;
}

void TPaintBox::Drawn() {
    if (inPaint_ || imageFresh_) return;
    imageFresh_ = true;
    update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
    // The ratio may also change without a screen change event (the system's
    // scaling set anew): an image of the wrong size is never shown as it is.
    if (FitImage()) imageFresh_ = false;
    if (!imageFresh_ && OnPaint) {
        inPaint_ = true;
        canvas_.SetBrushColor(color_);
        RunGuarded(OnPaint, this);
        inPaint_ = false;
    }
    imageFresh_ = false;
    canvas_.Flush();
    QPainter p(this);
    if (image_.size() == size())
        p.drawImage(0, 0, image_);
    else
        // Device pixels onto the box's own area: one image pixel to one
        // screen pixel, nothing stretched.
        p.drawImage(QRectF(0, 0, width(), height()), image_);
    if (OnOverlay) OnOverlay(p);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button over the box.
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        if (rect().contains(event->position().toPoint())) RunGuarded(OnClick, this);
    }
}
