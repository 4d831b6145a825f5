/*
 * Turns drawing calls into SVG text and wraps the text of several views into one document. Each
 * shape method appends a finished element to its view's string, with numbers, colours and escaped
 * text formatted by the free functions, so elements stand in call order and later ones paint over
 * earlier ones. SvgDocument then copies those strings into translated, clipped groups. A
 * VectorCanvas holds its last run of lines until another call or its destructor flushes it, so the
 * document must be built after that.
 */
#include "plane/svg_writer.h"

#include <cmath>
#include <cstdint>

// The value must be finite and its thousandfold must fit a long long, since llround has no defined
// result otherwise. For 12.05, k is 12050: the whole part is 12 and the rest, 50, is padded to
// "050" and trimmed to "05". A value such as -0.0004 rounds to k = 0 and so prints "0" without a
// minus sign.
std::string SvgNumber(double v) {
    // Thousandths, rounded half away from zero, in whole numbers only.
    const long long k = std::llround(v * 1000);
    // Negated as unsigned, because the lowest long long has no positive counterpart and negating
    // it signed would overflow.
    const unsigned long long a = k < 0 ? 0ULL - static_cast<unsigned long long>(k)
                                       : static_cast<unsigned long long>(k);
    // Appended, not "-" + text: g++ 12 at -O3 takes the latter for an
    // overlapping copy (a false -Wrestrict, GCC bug 105329).
    std::string s = k < 0 ? "-" : "";
    s += std::to_string(a / 1000);
    unsigned long long frac = a % 1000;
    if (frac != 0) {
        std::string f = std::to_string(frac);
        f.insert(0, 3 - f.size(), '0');
        while (f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return s;
}

std::string SvgColor(TColor c) {
    static const char* hex = "0123456789abcdef";
    // Red sits in the lowest byte, so 0x008080 gives "#808000"; the top byte is ignored.
    const unsigned rgb[3] = {c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu};
    std::string s = "#";
    for (unsigned v : rgb) {
        s += hex[v >> 4];
        s += hex[v & 15];
    }
    return s;
}

namespace {

// Text from the program goes into elements; escape what XML reserves.
std::string Escaped(std::string_view text) {
    std::string out;
    // One pass over the input, so the ampersands of the entities written here are not escaped
    // again. Bytes of multi-byte UTF-8 characters go through unchanged.
    for (char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += ch;
        }
    }
    return out;
}

}  // namespace

void SvgView::FillRect(double x, double y, double w, double h, TColor color) {
    // VectorCanvas::Rectangle relies on this: a box 1 high with a pen of 1 asks for side strips of
    // height 1 - 2 = -1, which must leave no element.
    if (w <= 0 || h <= 0) return;
    body_ += "<rect x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" width=\"" +
             SvgNumber(w) + "\" height=\"" + SvgNumber(h) + "\" fill=\"" + SvgColor(color) +
             "\"/>\n";
}

void SvgView::Points(std::span<const VectorPoint> points) {
    body_ += " points=\"";
    bool first = true;
    for (const VectorPoint& p : points) {
        if (!first) body_ += ' ';
        first = false;
        body_ += SvgNumber(p.X) + "," + SvgNumber(p.Y);
    }
    body_ += '"';
}

void SvgView::Stroke(TColor color, int width) {
    body_ += " stroke=\"" + SvgColor(color) + "\" stroke-width=\"" + std::to_string(width) + "\"";
    // At width 1 the square caps add half a unit at each end: a line from 0.5 to 10.5 covers 0 to
    // 11, both end pixels whole.
    if (width > 1)
        body_ += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    else
        body_ += " stroke-linecap=\"square\" stroke-linejoin=\"miter\"";
}

void SvgView::Polyline(std::span<const VectorPoint> points, TColor color, int width) {
    if (points.size() < 2) return;
    body_ += "<polyline fill=\"none\"";
    Stroke(color, width);
    Points(points);
    body_ += "/>\n";
}

void SvgView::Polygon(std::span<const VectorPoint> points, TColor color, int width,
                      const TColor* fill) {
    if (points.empty()) return;
    body_ += "<polygon fill=\"" + (fill ? SvgColor(*fill) : std::string("none")) + "\"";
    Stroke(color, width);
    Points(points);
    body_ += "/>\n";
}

void SvgView::Disc(VectorPoint centre, double diameter, TColor color) {
    body_ += "<circle cx=\"" + SvgNumber(centre.X) + "\" cy=\"" + SvgNumber(centre.Y) +
             "\" r=\"" + SvgNumber(diameter / 2) + "\" fill=\"" + SvgColor(color) + "\"/>\n";
}

std::string SvgFontFamily(TTextFace face) {
    // As the application substitutes them on the desktop (app/toolkit/
    // application.cpp), so that a reader with either set shows the same faces.
    switch (face) {
        // Names are in single quotes because the list lands inside a double-quoted attribute.
        case TTextFace::Mincho: return "'ＭＳ 明朝', 'IPAPMincho', 'IPAMincho', serif";
        case TTextFace::Serif: break;
    }
    return "'Times New Roman', 'Liberation Serif', serif";
}

void SvgView::Text(VectorPoint baseline, std::string_view utf8, const TextStyle& style) {
    // Spaces inside a text (「≠ 0 だから」) are part of it: kept as they are.
    body_ += "<text x=\"" + SvgNumber(baseline.X) + "\" y=\"" + SvgNumber(baseline.Y) +
             "\" xml:space=\"preserve\" font-family=\"" + SvgFontFamily(style.Face) +
             "\" font-size=\"" + std::to_string(style.Size) + "\"";
    if (style.Italic) body_ += " font-style=\"italic\"";
    body_ += " fill=\"" + SvgColor(style.Color) + "\">" + Escaped(utf8) + "</text>\n";
}

std::string SvgDocument(int width, int height, const std::string& title, const std::string& desc,
                        const std::vector<const SvgView*>& views) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w +
         "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    s += "<title>" + Escaped(title) + "</title>\n";
    s += "<desc>" + Escaped(desc) + "</desc>\n";
    s += "<defs>\n";
    for (std::size_t i = 0; i < views.size(); ++i) {
        const SvgView& v = *views[i];
        // The clip rectangle starts at 0,0 because it is resolved in the group's already
        // translated coordinates. The ids count from 1 and must match those the groups refer to
        // below.
        s += "<clipPath id=\"view" + std::to_string(i + 1) + "\"><rect x=\"0\" y=\"0\" width=\"" +
             std::to_string(v.Width()) + "\" height=\"" + std::to_string(v.Height()) +
             "\"/></clipPath>\n";
    }
    s += "</defs>\n";
    s += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
    for (std::size_t i = 0; i < views.size(); ++i) {
        const SvgView& v = *views[i];
        s += "<g transform=\"translate(" + std::to_string(v.Left()) + "," +
             std::to_string(v.Top()) + ")\" clip-path=\"url(#view" + std::to_string(i + 1) +
             ")\">\n";
        s += v.Body();
        s += "</g>\n";
    }
    // Readers that do not clip (SVG Tiny has no clip paths) would show pens
    // reaching past a view into the space between the views: cover it.
    for (std::size_t i = 0; i + 1 < views.size(); ++i) {
        // Expects the views from left to right; touching or overlapping neighbours get no cover.
        const int from = views[i]->Left() + views[i]->Width(), to = views[i + 1]->Left();
        if (to > from)
            s += "<rect x=\"" + std::to_string(from) + "\" y=\"0\" width=\"" +
                 std::to_string(to - from) + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
    }
    s += "</svg>\n";
    return s;
}
