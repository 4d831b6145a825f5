#include "plane/axis_names.h"

#include <cmath>
#include <string>

#include "plane/mapping.h"

void DrawAxisNames(IPaintBox& view, int ZahyoHaba, int step, int size, TColor color,
                   const ITextMeasure& measure) {
    if (step <= 0 || ZahyoHaba <= 0) return;
    ICanvas& c = view.Canvas();
    const TextStyle number{TTextFace::Serif, size, false, color};
    const TextStyle name{TTextFace::Serif, size, true, color};
    const TPoint o = PixelPoint(view, ZahyoHaba, 0, 0);
    // A small gap between a text and the axis it names, a fifth of the size.
    const double gap = std::round(size * 0.2);
    const TextExtent digit = measure.Measure("0", number);
    // A number's baseline under the x axis, and the shift that centres a
    // text on a grid line across the y axis.
    const double under = std::round(o.Y + gap + digit.Ascent);
    const double middle = std::round((digit.Ascent - digit.Descent) / 2);
    auto text = [&](double x, double baseline, const std::string& s, const TextStyle& style) {
        c.TextOut({std::round(x), baseline}, s, style);
    };
    // Inside the edges: the view shows half of ZahyoHaba each way, and a
    // number on the edge itself would be cut in half.
    const int last = (ZahyoHaba / 2 - (ZahyoHaba % 2 == 0 ? 1 : 0)) / step * step;
    for (int k = -last; k <= last; k += step) {
        if (k == 0) continue;
        const std::string s = (k < 0 ? "−" : "") + std::to_string(std::abs(k));
        const TextExtent e = measure.Measure(s, number);
        const TPoint px = PixelPoint(view, ZahyoHaba, static_cast<float>(k), 0);
        text(px.X - e.Advance / 2, under, s, number);
        const TPoint py = PixelPoint(view, ZahyoHaba, 0, static_cast<float>(k));
        text(o.X - gap - e.Advance, py.Y + middle, s, number);
    }
    const TextExtent oe = measure.Measure("O", name);
    text(o.X - gap - oe.Advance, under, "O", name);
    const TextExtent xe = measure.Measure("x", name);
    text(view.Width() - gap - xe.Advance, std::round(o.Y - gap - xe.Descent), "x", name);
    const TextExtent ye = measure.Measure("y", name);
    text(o.X + gap, std::round(gap + ye.Ascent), "y", name);
}
