// Draws the program's icon as SVG from the program's own figure tables: the
// cat ミーコ on the source plane's grid, in the colours the views use. The PNG sizes are rendered from this SVG.
//
//   draw_icon OUT.svg
#include <cstdio>
#include <string>

#include "plane/figures.h"

namespace {

// Plane units to icon pixels (256 × 256, y downwards).
constexpr double kScale = 38;
// With the scale of 38, the cat's x range of -2.5 to 3 lands on pixels 23 to 232, about centred in
// the 256-pixel picture.
constexpr double kOriginX = 118;
constexpr double kOriginY = 128;

struct Point {
    double x, y;
};

// Y is subtracted because SVG counts it downwards: plane point (3, 0.5) becomes pixel (232, 109).
Point ToIcon(TZahyoR p) { return {kOriginX + kScale * p.X, kOriginY - kScale * p.Y}; }

// Turns the strokes into SVG path data, M for a move and L for a line. The strokes' PenWidth is
// not used, so the whole cat has one width. The tables must already be loaded.
std::string CatPath(const FigureTables& t) {
    std::string d;
    char buffer[64];
    for (const NekoStep& step : kNekoStrokes) {
        const Point p = ToIcon(NekoPoint(t, step));
        std::snprintf(buffer, sizeof buffer, "%c%.1f %.1f ", step.Move ? 'M' : 'L', p.x, p.y);
        d += buffer;
    }
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_icon OUT.svg\n");
        return 2;
    }
    FigureTables tables;
    // Must come before CatPath, since the tables start as all zeros and every stroke would fall on
    // the origin.
    NekoZahyo(tables);

    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n"
        "<rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"20\" fill=\"#ffffff\" "
        "stroke=\"#808080\" stroke-width=\"4\"/>\n<g stroke=\"#c0c0c0\" stroke-width=\"3\">\n";
    char buffer[160];
    for (int k = -3; k <= 3; ++k) {
        const double x = kOriginX + kScale * k;
        const double y = kOriginY - kScale * k;
        // Keeps grid lines inside the frame: k = -3 gives x = 4, which is dropped, while y = 242
        // is kept.
        if (x > 12 && x < 244) {
            std::snprintf(buffer, sizeof buffer,
                          "<line x1=\"%.1f\" y1=\"12\" x2=\"%.1f\" y2=\"244\"/>\n", x, x);
            svg += buffer;
        }
        if (y > 12 && y < 244) {
            std::snprintf(buffer, sizeof buffer,
                          "<line x1=\"12\" y1=\"%.1f\" x2=\"244\" y2=\"%.1f\"/>\n", y, y);
            svg += buffer;
        }
    }
    // The axes come after the grey grid because later SVG elements paint over earlier ones. This
    // text takes 142 characters of the 160-byte buffer, and snprintf would cut a longer one short.
    std::snprintf(buffer, sizeof buffer,
                  "</g>\n<g stroke=\"#000000\" stroke-width=\"4\">\n"
                  "<line x1=\"%.1f\" y1=\"12\" x2=\"%.1f\" y2=\"244\"/>\n"
                  "<line x1=\"12\" y1=\"%.1f\" x2=\"244\" y2=\"%.1f\"/>\n</g>\n",
                  kOriginX, kOriginX, kOriginY, kOriginY);
    svg += buffer;
    // The round cap makes the nose visible: its line has length zero and shows as a dot of the
    // stroke's width.
    const char* style =
        "fill=\"none\" stroke-width=\"9\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    svg += "<path " + std::string(style) + " stroke=\"#008080\" d=\"" + CatPath(tables) +
           "\"/>\n</svg>\n";

    std::FILE* out = std::fopen(argv[1], "wb");
    // The result of fclose counts too, because buffered text may fail to reach the disk only then.
    if (!out || std::fputs(svg.c_str(), out) < 0 || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
