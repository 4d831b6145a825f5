#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/toolkit/event.h"

// A context menu: opened by a right click (or the menu key) on the controls it
// is attached to, its entries built afresh each time it opens, so that they
// show what can be done at that moment.
class TPopupMenu {
public:
    struct Item {
        QString Caption;
        QString ShortCut;  // shown right-aligned beside the caption
        std::function<void()> OnClick;
        bool Enabled = true;
        bool BreakBefore = false;  // a separator above the entry
    };
    using Builder = std::function<std::vector<Item>()>;

    // Gives the control the menu built by `build`.
    static void AttachTo(QWidget* control, Builder build);
};
