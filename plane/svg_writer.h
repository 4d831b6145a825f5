#pragma once
// An SVG document written as text: one group per view, each clipped to its
// view, filled by a VectorCanvas through SvgView. No toolkit, no file: the
// caller writes the text where it wants it.

#include <string>
#include <vector>

#include "plane/vector_canvas.h"

// The shapes of one view, as SVG elements.
class SvgView final : public IVectorSink {
public:
    SvgView(int left, int top, int width, int height)
        : left_(left), top_(top), width_(width), height_(height) {}

    void FillRect(double x, double y, double w, double h, TColor color) override;
    void Polyline(std::span<const VectorPoint> points, TColor color, int width) override;
    void Polygon(std::span<const VectorPoint> points, TColor color, int width,
                 const TColor* fill) override;
    void Disc(VectorPoint centre, double diameter, TColor color) override;
    void Text(VectorPoint baseline, std::string_view utf8, const TextStyle& style) override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Body() const { return body_; }

private:
    void Points(std::span<const VectorPoint> points);
    void Stroke(TColor color, int width);

    int left_, top_, width_, height_;
    std::string body_;
};

// The whole document, width × height user units (pixels of a plain screen),
// on a white ground, the views in order. Title and description are the
// program's own words; nothing else of the machine goes in.
std::string SvgDocument(int width, int height, const std::string& title, const std::string& desc,
                        const std::vector<const SvgView*>& views);

// A number as the writer prints it: whole numbers and halves exactly, other
// values to 1/1000.
std::string SvgNumber(double v);
// #rrggbb of a 0x00BBGGRR colour.
std::string SvgColor(TColor c);
// The font-family list of a face: the desktop's name first, then the faces
// the program maps it to, then the generic family.
std::string SvgFontFamily(TTextFace face);
