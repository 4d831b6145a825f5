#pragma once
// What a worksheet's views need beyond the screen's: the names of the axes
// (x, y and the origin O) and a scale of numbers along them, so that a
// student can read coordinates off the paper. The screen leaves them out:
// the class reads the grid off the projector with the teacher.

#include "plane/canvas.h"

// Over `view`, at its own scale (the view shows ±ZahyoHaba／2 across): the
// numbers of every `step`-th unit under the x axis, centred on their grid
// line, and left of the y axis, centred on theirs, up to the last whole
// step inside the edges; «O» below left of the origin; «x» above the right
// end of the x axis and «y» right of the top of the y axis. Numbers upright,
// the names in italics, all in the serif at `size` pixels and `color`. Pen
// and brush stay as they are.
void DrawAxisNames(IPaintBox& view, int ZahyoHaba, int step, int size, TColor color,
                   const ITextMeasure& measure);
