#include "app/toolkit/elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TElidedLabel::SetText(const std::string& text) {
    const QString whole = QString::fromStdString(text);
    if (whole == this->text() && accessibleName() == whole) return;
    const bool first = this->text().isEmpty();
    if (!first) EndHold();
    setText(whole);
    // Set explicitly: Qt would otherwise name an empty label after the
    // group around it, and tell assistive technology of the change.
    setAccessibleName(whole);
    if (held_) return;
    Fit();
}

void TElidedLabel::HoldFirstTextUntilPainted(QWidget* first) {
    if (!text().isEmpty() || held_) return;
    held_ = true;
    holdUntil_ = first;
    first->installEventFilter(this);
}

bool TElidedLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == holdUntil_ && event->type() == QEvent::Paint) {
        holdUntil_->removeEventFilter(this);
        holdUntil_ = nullptr;
        // Once that paint has reached the screen.
        QTimer::singleShot(0, this, [this] { EndHold(); });
    }
    return QLabel::eventFilter(watched, event);
}

void TElidedLabel::EndHold() const {
    if (!held_) return;
    auto* self = const_cast<TElidedLabel*>(this);
    self->held_ = false;
    if (self->holdUntil_) {
        self->holdUntil_->removeEventFilter(self);
        self->holdUntil_ = nullptr;
    }
    self->Fit();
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
    if (held_) return;
    const QFontMetrics fm(font());
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(0, (height() - fm.height()) / 2 + fm.ascent(), shown_);
}

void TElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (!held_) Fit();
}

void TElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !held_) Fit();
}
