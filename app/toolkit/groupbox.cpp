#include "app/toolkit/groupbox.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// The border pixels of r (its first and last rows and columns).
void Frame(QPainter& p, const QRect& r, const QColor& c) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}
}  // namespace

TGroupBox::TGroupBox(QWidget* parent, const QString& caption) : QGroupBox(caption, parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QFontMetrics fm(font());
    const int h = fm.height();
    // The frame's top edge runs through the middle of the caption: a light
    // line one pixel right of and below a shadow line.
    const QRect shadow(0, h / 2 - 1, width() - 1, height() - h / 2);
    Frame(p, shadow.translated(1, 1), palette().color(QPalette::Light));
    Frame(p, shadow, palette().color(QPalette::Dark));
    if (title().isEmpty()) return;
    const QRect caption(8, 0, fm.horizontalAdvance(title()), h);
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caption.left(), fm.ascent(), title());
}
