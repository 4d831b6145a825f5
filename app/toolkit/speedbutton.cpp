#include "app/toolkit/speedbutton.h"

#include <qdrawutil.h>

#include <QPainter>

TSpeedButton::TSpeedButton(QWidget* parent, const QString& caption) : QAbstractButton(parent) {
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    // QAbstractButton toggles through nextCheckState before it emits clicked,
    // so OnClick already sees the new Down.
    connect(this, &QAbstractButton::clicked, this, [this] { RunGuarded(OnClick, this); });
}

void TSpeedButton::SetGroupIndex(int index) {
    groupIndex_ = index;
    setCheckable(index != 0);
    if (index == 0) setChecked(false);
}

void TSpeedButton::SetDown(bool down) {
    if (groupIndex_ == 0 || down == Down()) return;
    if (!down && !allowAllUp_) return;
    setChecked(down);
    if (down) RaiseOthers();
    update();
}

void TSpeedButton::nextCheckState() { SetDown(!Down()); }

void TSpeedButton::RaiseOthers() {
    QWidget* parent = parentWidget();
    if (!parent) return;
    for (TSpeedButton* other : parent->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly)) {
        if (other == this || other->groupIndex_ != groupIndex_ || !other->Down()) continue;
        other->setChecked(false);
        other->update();
    }
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool latched = Down();
    const bool sunken = latched || isDown();
    const QBrush face = palette().button();
    qDrawWinButton(&p, rect(), palette(), sunken, &face);
    if (latched && !isDown()) {
        // A button that stays down shows the stippled face of latched
        // desktop buttons, so it reads as held rather than being pressed.
        p.fillRect(rect().adjusted(2, 2, -2, -2),
                   QBrush(palette().color(QPalette::Light), Qt::Dense4Pattern));
    }
    QRect area = rect();
    if (sunken) area.translate(1, 1);
    p.setFont(font());
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, text());
}
