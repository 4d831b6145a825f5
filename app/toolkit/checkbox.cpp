#include "app/toolkit/checkbox.h"

TCheckBox::TCheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {
    // toggled comes once per change, from a click as from setChecked, and not
    // at all when the state stays; clicked would make a click count twice.
    connect(this, &QCheckBox::toggled, this, [this] { RunGuarded(OnClick, this); });
}
