#pragma once
// What the plane views need of a drawing surface. The toolkit implements it
// on Qt; tests implement it with a recording canvas.

#include <span>
#include <string_view>

#include "plane/types.h"

enum class TBrushStyle { bsSolid, bsClear };

// The two faces text is drawn in: the program's Mincho (Japanese words) and
// the serif of numbers, symbols and variables. Each canvas names them as its
// medium knows them (the toolkit: the desktop faces the application maps to
// the faces it has; SVG: those names and the substitutes after them).
enum class TTextFace { Mincho, Serif };

struct TextStyle {
    TTextFace Face = TTextFace::Mincho;
    int Size = 16;  // the face's pixel height (its em), in the canvas's pixels
    bool Italic = false;
    TColor Color = clBlack;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// How much room a text takes in a style, in the canvas's pixels: its advance
// from the pen position and the face's ascent and descent from the baseline
// (the face's, not the ink's, so that texts of one size share their lines).
// Qt-free, so that the layout of mathematics can be tested with fixed sizes.
struct TextExtent {
    double Advance = 0;
    double Ascent = 0;
    double Descent = 0;
};

class ITextMeasure {
public:
    virtual ~ITextMeasure() = default;
    virtual TextExtent Measure(std::string_view utf8, const TextStyle& style) const = 0;
};

class ICanvas {
public:
    virtual ~ICanvas() = default;

    // The canvas keeps pen, brush and current position between calls.
    // A new canvas has a black pen of width 1 and a white solid brush.
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual int PenWidth() const = 0;
    virtual void SetBrushStyle(TBrushStyle style) = 0;

    // Fills [Left, Right) x [Top, Bottom) with the brush and outlines its
    // border pixels (columns Left and Right-1, rows Top and Bottom-1).
    virtual void Rectangle(TRect r) = 0;
    virtual void MoveTo(TPoint p) = 0;
    // From the current position to p; p becomes the current position. A line
    // of length zero with a pen wider than 1 shows as a dot of the pen's width.
    virtual void LineTo(TPoint p) = 0;
    // Closed polygon, outlined with the pen, filled unless the brush is clear.
    virtual void Polygon(std::span<const TPoint> points) = 0;
    // A text of one line whose baseline starts at `baseline`, in the style's
    // colour; pen, brush and current position stay as they are.
    virtual void TextOut(TPoint baseline, std::string_view utf8, const TextStyle& style) = 0;
};

// What the plane views need of a paint box.
class IPaintBox {
public:
    virtual ~IPaintBox() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // (0, 0, Width, Height).
    virtual TRect ClientRect() const = 0;
    virtual void SetColor(TColor color) = 0;
    virtual ICanvas& Canvas() = 0;
};
