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

void TPaintBox::resizeEvent(QResizeEvent*) {
    canvas_.Flush();
    QImage bigger(size(), QImage::Format_RGB32);
    bigger.fill(ToQColor(color_));
    QPainter(&bigger).drawImage(0, 0, image_);
    image_.swap(bigger);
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
    if (!imageFresh_ && OnPaint) {
        inPaint_ = true;
        canvas_.SetBrushColor(color_);
        RunGuarded(OnPaint, this);
        inPaint_ = false;
    }
    imageFresh_ = false;
    canvas_.Flush();
    QPainter(this).drawImage(0, 0, image_);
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
