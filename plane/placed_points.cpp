/*
 * Draws up to three points as dots with stroke-drawn names, either where they lie or, given a
 * matrix, at their images with a prime added. Each point is mapped if asked, converted to a pixel
 * through the reference box, skipped if outside the view, then drawn. Glyph tables are in unscaled
 * box units; Pen scales them but sets neither colour nor width, so the caller must do that first.
 */
#include "plane/placed_points.h"

#include <array>
#include <cmath>

#include "plane/mapping.h"

namespace {

struct StrokePoint {
    signed char x, y;
};
// A glyph: strokes of the pen in a box 7 wide and 10 high, y downwards;
// {-128, -128} lifts the pen.
constexpr StrokePoint kLift{-128, -128};
constexpr StrokePoint kP[] = {{0, 10}, {0, 0}, {5, 0}, {7, 2}, {7, 3}, {5, 5}, {0, 5}};
constexpr StrokePoint kQ[] = {{2, 0},  {5, 0}, {7, 2}, {7, 8}, {5, 10}, {2, 10},
                              {0, 8},  {0, 2}, {2, 0}, kLift, {4, 7},  {8, 11}};
constexpr StrokePoint kR[] = {{0, 10}, {0, 0}, {5, 0}, {7, 2}, {7, 3},
                              {5, 5},  {0, 5}, kLift, {4, 5}, {7, 10}};
constexpr StrokePoint kPrime[] = {{11, -1}, {10, 3}};

// Every index past 1 gives R, so raising kMaxPlacedPoints above 3 needs new glyphs here and new
// names in PlacedPointName.
std::span<const StrokePoint> Glyph(std::size_t index) {
    switch (index) {
        case 0: return kP;
        case 1: return kQ;
        default: return kR;
    }
}

class Pen {
public:
    Pen(ICanvas& c, TPoint origin, double scale) : c_(c), origin_(origin), scale_(scale) {}
    void Draw(std::span<const StrokePoint> strokes) {
        bool down = false;
        for (const StrokePoint& s : strokes) {
            // Only x is compared, so no drawn point may have x = -128.
            if (s.x == kLift.x) {
                down = false;
                continue;
            }
            const TPoint p{origin_.X + std::round(s.x * scale_), origin_.Y + std::round(s.y * scale_)};
            if (down)
                c_.LineTo(p);
            else
                c_.MoveTo(p);
            down = true;
        }
    }

private:
    ICanvas& c_;
    TPoint origin_;
    double scale_;
};

}  // namespace

const char* PlacedPointName(std::size_t index) {
    static constexpr const char* kNames[] = {"P", "Q", "R"};
    return index < std::size(kNames) ? kNames[index] : "";
}

void DrawPlacedPoints(IPaintBox& view, const IPaintBox& reference, int ZahyoHaba, const Gyoretsu* m,
                      std::span<const PlacedPoint> points, const ViewPalette& palette) {
    if (points.empty()) return;
    ICanvas& c = view.Canvas();
    // The layout's pixels at the view's size: the names grow with the zoom
    // and the display scale, as the pens do.
    const double scale = reference.Width() / 420.0;
    const TRect r = view.ClientRect();
    c.SetBrushStyle(TBrushStyle::bsClear);
    c.SetPenColor(palette.PlacedPoint);
    for (std::size_t i = 0; i < points.size() && i < kMaxPlacedPoints; ++i) {
        float x = points[i].x, y = points[i].y;
        if (m) {
            const TZahyoR image = GyoretsuImage(*m, x, y);
            x = image.X;
            y = image.Y;
        }
        const TPoint p = PixelPoint(reference, ZahyoHaba, x, y);
        // Skipping leaves i in step with the point's place: Q stays Q when P is off the view.
        if (!(p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom)) continue;
        c.SetPenWidth(7);
        c.MoveTo(p);
        c.LineTo(p);
        c.SetPenWidth(2);
        // At a reference width of 840 the scale is 2, so the name's box starts 12 pixels right of
        // the dot and 32 above it.
        Pen pen(c, {p.X + std::round(6 * scale), p.Y - std::round(16 * scale)}, scale);
        pen.Draw(Glyph(i));
        if (m) pen.Draw(kPrime);
    }
    c.SetPenWidth(1);
}
