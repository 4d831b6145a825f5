#pragma once
// The language the window speaks now, and the switch between Japanese and
// English while the program runs.
#include "algebra/language.h"

// What a change of language asks of a window: its captions, menus, titles
// and messages written again in the new language. Everything else (the
// scene, undo, an open lesson) stays as it is.
class CaptionedWindow {
public:
    virtual void ApplyCaptions() = 0;

protected:
    ~CaptionedWindow() = default;
};

// Loads the program's translation for `language` (built into the program) and
// Qt's own for its dialogs and messages; Japanese is the sources' own
// language, so for it only Qt's is loaded. Before the window is made, so that
// it is made in that language; also at every switch.
void UseLanguage(algebra::Language language);
// The language last given to UseLanguage (Japanese before any).
algebra::Language CurrentLanguage();

// The switch the views' menu offers, held by the window.
class WindowLanguage {
public:
    explicit WindowLanguage(CaptionedWindow& window) : window_(window) {}

    // Speaks `language` from now on, keeps the choice for the next start and
    // writes the window's captions again. Nothing happens when it is already
    // the language spoken.
    void Switch(algebra::Language language);
    // Japanese to English, English to Japanese.
    void SwitchToOther();

private:
    CaptionedWindow& window_;
};
