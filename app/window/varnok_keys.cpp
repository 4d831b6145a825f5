// The keyboard beyond the keypad's own buttons: a keypad key pressed by its
// key, taking back the last key of an entry, stepping through the targets,
// and the key list.
#include "app/actions/key_list_window.h"
#include "app/toolkit/label.h"
#include "app/toolkit/speedbutton.h"
#include "app/window/varnok_form.h"
#include "app/actions/window_actions.h"

void TVarnok_Form::PressKeypad(TButton* key) {
    // The button's own click handler, with its guards; the button itself is
    // not pushed, so the control that has the focus keeps it.
    if (key->OnClick) key->OnClick(key);
}


bool TVarnok_Form::CanTakeBackKey() const { return board_.CanTakeBackKey(); }

void TVarnok_Form::TakeBackKey() {
    if (!CanTakeBackKey()) return;
    board_.TakeBackKey();
    ShowTarget(*board_.Target());
}

void TVarnok_Form::StepTarget(int step) {
    if (!CurrentTarget()) return;
    const int n = ((board_.TaisyoNo - 1 + step) % 8 + 8) % 8;
    // A click on that target's button, with everything a click does: the
    // button toggles, then its handler keeps an entry in progress on its target.
    Taisyo[static_cast<std::size_t>(n)].Button->click();
}

void TVarnok_Form::ShowKeyList() {
    if (!KeyList) KeyList = new KeyListWindow(this, WindowActions());
    KeyList->show();
    KeyList->raise();
    KeyList->activateWindow();
}
