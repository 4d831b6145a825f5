#pragma once
// What the plane views need of a drawing surface. The toolkit implements it
// on Qt; tests implement it with a recording canvas.

#include <span>

#include "plane/types.h"

enum class TBrushStyle { bsSolid, bsClear };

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
