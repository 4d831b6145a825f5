#pragma once
#include <QPushButton>

#include "app/toolkit/event.h"

// A push button: takes the keyboard focus, OnClick on a click or the space key.
class TButton final : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget* parent, const QString& caption);
    TNotifyEvent OnClick;
};
