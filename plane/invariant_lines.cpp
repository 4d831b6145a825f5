#include "plane/invariant_lines.h"

#include <algorithm>
#include <cmath>

#include "plane/mapping.h"

void DrawInvariantLines(ICanvas& canvas, const IPaintBox& reference, int ZahyoHaba,
                        std::span<const InvariantDirection> lines, const ViewPalette& palette) {
    if (lines.empty()) return;
    canvas.SetPenColor(palette.InvariantLine);
    canvas.SetPenWidth(1);
    for (const InvariantDirection& line : lines) {
        if (!std::isfinite(line.X) || !std::isfinite(line.Y)) continue;
        const double longest = std::max(std::fabs(line.X), std::fabs(line.Y));
        if (longest == 0) continue;
        // Ends twice the view's half-width out along the larger coordinate:
        // always past the view's edges, yet small enough that the pixel
        // positions stay exact.
        const double reach = 2.0 * ZahyoHaba / longest;
        const float x = static_cast<float>(line.X * reach);
        const float y = static_cast<float>(line.Y * reach);
        canvas.MoveTo(PixelPoint(reference, ZahyoHaba, -x, -y));
        canvas.LineTo(PixelPoint(reference, ZahyoHaba, x, y));
    }
}
