/*
 * Runs OnClick through RunGuarded, looked up at each click, so it may be set later.
 */
#include "app/toolkit/button.h"

TButton::TButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { RunGuarded(OnClick, this); });
}
