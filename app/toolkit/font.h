#pragma once
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QWidget>

#include "plane/canvas.h"
#include "plane/types.h"

// Colours of the desktop scheme, marked the way the desktop colour constants
// mark them (high byte 0x80, low byte the system colour index). They are
// looked up in the desktop palette when a control takes them.
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clInfoBk = 0x80000018;

// A colour as Qt draws it: scheme colours from the desktop palette (window
// text, tooltip base), plain 0x00BBGGRR values as they are.
QColor ResolveColor(TColor color);

enum TFontStyle : unsigned { fsBold = 1u << 0, fsItalic = 1u << 1 };

// A font as the layout names it: the desktop face (resolved through the
// substitutions the application registers), the character height in pixels,
// the style bits and the colour of the text.
struct TFont {
    const char* Name;  // UTF-8
    int Height;
    unsigned Style;
    TColor Color;
};

QFont ToQFont(const TFont& font);
// The face of a canvas's text style: Mincho as "ＭＳ 明朝", the serif as
// "Times New Roman" (the application maps both to the faces it has), at the
// style's pixel height. Unlike the captions' fonts these may take a missing
// character (a rarer symbol) from another face.
QFont ToQFont(const TextStyle& style);

// Where a named desktop face is missing (only on Windows, where the program
// carries its own faces), loads the carried faces and returns true: the
// caller then maps the named faces to them. Returns false where the named
// face is installed, so the desktop's own face is used. Never called on Linux,
// where the substitutes are installed faces.
bool UseCarriedFaceFor(const char* name);

// A whole face (file contents) in place of the carried face of the same
// family, which may be cut to the program's own characters (the browser
// build); false when Qt cannot read it.
bool ReplaceCarriedFace(const QByteArray& whole);

// Gives a control the font and its text colour. Both propagate to the
// control's children that keep their parent's font, as Qt propagates fonts
// and palettes.
void ApplyFont(QWidget* control, const TFont& font);

// The text colour of a control lives in its palette: window text (labels,
// check boxes, group boxes) and button text (buttons). The text role stays,
// so a check box's tick keeps the desktop's colour.
void SetFontColor(QWidget* control, TColor color);
TColor FontColor(const QWidget* control);

// The background colour of a control (the palette's window role); children
// that set none inherit it.
void SetBackgroundColor(QWidget* control, TColor color);
TColor BackgroundColor(const QWidget* control);
