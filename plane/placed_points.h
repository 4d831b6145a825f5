#pragma once
// The points a user puts down on the source view (P, Q, R) and their images
// on the transformed view (P′, Q′, R′): each a dot with its name beside it,
// in a colour of its own. The names are drawn as strokes of the pen, not as
// text, so that they come out the same on every canvas (the screen, SVG,
// PDF) and in every build, whatever faces are installed.

#include <span>
#include <string>

#include "plane/canvas.h"
#include "plane/palette.h"
#include "plane/repaint.h"

inline constexpr std::size_t kMaxPlacedPoints = 3;

struct PlacedPoint {
    std::string X;  // keypad texts, multiples of 1／2 or 1／4
    std::string Y;
    float x = 0;  // their values as the evaluator gives them
    float y = 0;
    bool operator==(const PlacedPoint&) const = default;
};

// "P", "Q", "R" by the order the points were put down.
const char* PlacedPointName(std::size_t index);

// The points on `view`, mapped by m (null: as they are) with the scale of
// `reference`, over whatever the view shows. Points whose pixel lies off the
// view are left out. Draws nothing for no points; otherwise leaves the pen
// width 1 and the brush clear.
void DrawPlacedPoints(IPaintBox& view, const IPaintBox& reference, int ZahyoHaba, const Gyoretsu* m,
                      std::span<const PlacedPoint> points,
                      const ViewPalette& palette = kScreenPalette);
