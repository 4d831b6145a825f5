#pragma once
// Mathematics laid out as a teacher writes it on the board, with no toolkit:
// a math::Node (algebra/math_text.h) measured through ITextMeasure and drawn
// through ICanvas, so that the screen, the SVG and the PDF draw the same
// lines. Everything is in whole pixels of the canvas, y downwards, relative
// to the left end of the node's baseline; a box of ascent A and descent D
// covers the pixel rows -A .. D-1.
//
// The rules, as fractions of the size a part is set at (its face's pixel
// height):
//  - a row's items stand on one baseline, operators and relations with a
//    little room either side (none for a sign at the start of a row, where it
//    is a sign of a number), Japanese words a quarter of the size apart from
//    the mathematics beside them;
//  - numbers and symbols are upright in the serif, variables italic, words
//    in the Mincho face;
//  - a fraction's bar lies on the math axis, as wide as the wider of its
//    parts and a margin each side; the numerator stands above it and the
//    denominator hangs below it, each centred on it. A fraction at the top of
//    a line keeps the line's size; one inside a fraction or an exponent is set
//    one step smaller, and so on, never below a minimum;
//  - a root's sign is as tall as its radicand with the bar's clearance and
//    the bar, and the bar covers the whole radicand;
//  - a function of an angle («sin 30°») has its name upright and a thin
//    space (a sixth of the size) before its argument;
//  - an exponent is set one step smaller and raised, higher over a taller
//    base; a prime follows its base at the base's size;
//  - a matrix (a column vector is one of one column) sets its entries in a
//    grid, each column's entries centred in it and each row's on one
//    baseline, the grid centred on the math axis, inside parentheses drawn as
//    arcs exactly as tall as its rows.
// Pen widths are named in the canvas's pixels: draw on a canvas at pen
// scale 1 and give the size in its pixels (a zoom or a screen's ratio goes
// into the size).
#include <string>
#include <vector>

#include "algebra/math_text.h"
#include "plane/canvas.h"

namespace math {

// The layout's proportions, so that tests can name what they check.
namespace rules {
inline constexpr double kAxis = 0.25;          // the math axis above the baseline
inline constexpr double kRule = 1.0 / 18;      // a bar's thickness (at least 1 pixel)
inline constexpr double kBarMargin = 0.1;      // the bar beyond the wider part, each side
inline constexpr double kScriptStep = 0.7;     // one step smaller
inline constexpr double kSmallest = 0.5;       // of the line's size, and at least kSmallestPixels
inline constexpr int kSmallestPixels = 6;
}  // namespace rules

// The room a laid-out node takes.
struct Box {
    int Width = 0;
    int Ascent = 0;
    int Descent = 0;
    int Height() const { return Ascent + Descent; }
};

struct PlacedText {
    TPoint Baseline;  // the left end of its baseline
    std::string Text;
    TextStyle Style;
};

// A polyline of a pen's width (the strokes of roots and parentheses).
struct PlacedStroke {
    std::vector<TPoint> Points;
    int Width = 1;
};

// A filled bar (a fraction's, a root's): the pixels [Left, Right) x
// [Top, Bottom).
using PlacedRule = TRect;

// A node laid out: its box and what it draws, relative to the left end of
// its baseline.
struct Layout {
    Box Extent;
    std::vector<PlacedText> Texts;
    std::vector<PlacedStroke> Strokes;
    std::vector<PlacedRule> Rules;
    TColor Color = clBlack;  // of the bars and strokes; the texts carry their own

    // Draws it with the left end of its baseline at `origin`. Leaves the
    // pen's colour and width as it last set them.
    void Draw(ICanvas& canvas, TPoint origin) const;
};

// `size` is the pixel height of the faces of the node's top level.
Layout LayOut(const Node& node, const ITextMeasure& measure, int size, TColor color = clBlack);

// The size one step smaller than `size` in a line set at `lineSize`.
int SmallerSize(int size, int lineSize);

}  // namespace math
