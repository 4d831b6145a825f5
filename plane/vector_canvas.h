#pragma once
// The canvas calls of the repaint pass turned into vector shapes, for
// pictures that stay sharp at any size (SVG, PDF). The shapes are those the
// screen's canvas colours pixels for: a view's pixel (x, y) is the unit
// square from (x, y) to (x + 1, y + 1). A pen of odd width is centred on the
// middle of its pixels, one of even width on their corners, as the screen's
// rasterizer places them, so the drawing rendered at the view's own size
// gives the screen's pixels up to antialiasing. What lies wholly outside the
// view is left out, and far-off ends are clipped in double precision, so a
// file holds only numbers of a sensible size; the writer clips what is left
// to the view.

#include <span>
#include <vector>

#include "plane/canvas.h"

struct VectorPoint {
    double X;
    double Y;
};

// Where the shapes go. Pens wider than 1 have round caps and joins; the pen
// of width 1 has square caps and mitred joins, as the screen draws it.
class IVectorSink {
public:
    virtual ~IVectorSink() = default;
    virtual void FillRect(double x, double y, double w, double h, TColor color) = 0;
    virtual void Polyline(std::span<const VectorPoint> points, TColor color, int width) = 0;
    // A closed outline; filled with *fill when fill is not null.
    virtual void Polygon(std::span<const VectorPoint> points, TColor color, int width,
                         const TColor* fill) = 0;
    // A filled disc (the dot of a line of length zero).
    virtual void Disc(VectorPoint centre, double diameter, TColor color) = 0;
    // A line of text on its baseline, as the canvas was handed it.
    virtual void Text(VectorPoint baseline, std::string_view utf8, const TextStyle& style) = 0;
};

class VectorCanvas final : public ICanvas {
public:
    VectorCanvas(IVectorSink& sink, int width, int height);
    ~VectorCanvas() override;

    void SetPenColor(TColor color) override;
    void SetPenWidth(int width) override;
    int PenWidth() const override { return penWidth_; }
    void SetBrushStyle(TBrushStyle style) override;
    void Rectangle(TRect r) override;
    void MoveTo(TPoint p) override;
    void LineTo(TPoint p) override;
    void Polygon(std::span<const TPoint> points) override;
    // Text has no pen: its baseline goes on as it is, on the pixels' edges,
    // where the screen's painter puts it too.
    void TextOut(TPoint baseline, std::string_view utf8, const TextStyle& style) override;

    void SetBrushColor(TColor color) { brushColor_ = color; }
    // Hands on the pending polyline.
    void Flush();

private:
    VectorPoint At(TPoint p) const;
    bool Outside(TPoint a, TPoint b) const;
    bool Far(TPoint p) const;
    void Segment(TPoint a, TPoint b);

    IVectorSink& sink_;
    int width_, height_;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    TColor brushColor_ = clWhite;
    TPoint pos_{0, 0};
    std::vector<VectorPoint> run_;
};

// A paint box of a given size whose canvas is a VectorCanvas.
class VectorPaintBox final : public IPaintBox {
public:
    VectorPaintBox(IVectorSink& sink, int width, int height)
        : width_(width), height_(height), canvas_(sink, width, height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TRect ClientRect() const override { return {0, 0, width_, height_}; }
    void SetColor(TColor color) override { canvas_.SetBrushColor(color); }
    ICanvas& Canvas() override { return canvas_; }
    void Flush() { canvas_.Flush(); }

private:
    int width_, height_;
    VectorCanvas canvas_;
};
