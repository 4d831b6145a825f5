#pragma once
// The lines through the origin that the matrix maps into themselves, drawn
// across a view so that the class can see each one land on itself.

#include <span>

#include "plane/canvas.h"
#include "plane/palette.h"
#include "plane/types.h"

// A line through the origin along (X, Y); a direction that is zero or not
// finite stands for no line and is skipped.
struct InvariantDirection {
    double X;
    double Y;
};

// Each line in the palette's colour (clInvariantLine on the screen), width
// 1, from one side of the view to the other, with the reference view's
// mapping (both views are drawn with the source view's scale). Leaves the
// pen in that colour and width.
void DrawInvariantLines(ICanvas& canvas, const IPaintBox& reference, int ZahyoHaba,
                        std::span<const InvariantDirection> lines,
                        const ViewPalette& palette = kScreenPalette);
