// The keyboard beyond the keypad's own buttons: a keypad key pressed by its
// key, taking back the last key of an entry, stepping through the targets,
// and the key list.
#include "app/key_list_window.h"
#include "app/toolkit/label.h"
#include "app/toolkit/speedbutton.h"
#include "app/varnok_form.h"
#include "app/window_actions.h"

void TVarnok_Form::PressKeypad(TButton* key) {
    // The button's own click handler, with its guards; the button itself is
    // not pushed, so the control that has the focus keeps it.
    if (key->OnClick) key->OnClick(key);
}

namespace {
// The length in bytes of the last key in an entry text: the named keys and
// the two signs are one key each, any other key is one character.
std::size_t LastKeyLength(const std::string& text) {
    for (const char* named : {"Sin", "Cos", "√", "／"}) {
        const std::string k = named;
        if (text.size() >= k.size() && text.compare(text.size() - k.size(), k.size(), k) == 0)
            return k.size();
    }
    std::size_t n = 1;  // back over UTF-8 continuation bytes to a whole character
    while (n < text.size() && (static_cast<unsigned char>(text[text.size() - n]) & 0xC0) == 0x80)
        ++n;
    return std::min(n, text.size());
}
}  // namespace

bool TVarnok_Form::CanTakeBackKey() const {
    const EntryTarget* t = CurrentTarget();
    return st.InpChu && t && !t->Value->Text().empty();
}

void TVarnok_Form::TakeBackKey() {
    // Only an entry in progress: a committed or freshly selected value is
    // not an entry to take keys back from.
    if (!CanTakeBackKey()) return;
    const EntryTarget* t = CurrentTarget();
    std::string text = t->Value->Text();
    text.erase(text.size() - LastKeyLength(text));
    t->Value->SetText(text);
    if (t->Mirror) t->Mirror->SetText(text);
}

void TVarnok_Form::StepTarget(int step) {
    if (!CurrentTarget()) return;
    const int n = ((st.TaisyoNo - 1 + step) % 8 + 8) % 8;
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
