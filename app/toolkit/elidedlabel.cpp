#include "app/toolkit/elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TElidedLabel::SetText(const std::string& text) {
    const QString whole = QString::fromStdString(text);
    if (whole == this->text() && accessibleName() == whole) return;
    setText(whole);
    // Set explicitly: Qt would otherwise name an empty label after the
    // group around it, and tell assistive technology of the change.
    setAccessibleName(whole);
    Fit();
}

void TElidedLabel::Fit() {
    const QFontMetrics fm(font());
    const QString whole = text();
    cut_ = fm.horizontalAdvance(whole) > width();
    shown_ = cut_ ? fm.elidedText(whole, Qt::ElideRight, width()) : whole;
    // Where not even one character and the ellipsis fit, Qt gives back the
    // text as it is; the ellipsis alone still says that something is cut.
    if (cut_ && !shown_.endsWith(QChar(0x2026))) shown_ = QString(QChar(0x2026));
    setToolTip(cut_ ? whole : QString());
    update();
}

void TElidedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QFontMetrics fm(font());
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(0, (height() - fm.height()) / 2 + fm.ascent(), shown_);
}

void TElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void TElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) Fit();
}
