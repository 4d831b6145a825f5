#pragma once
#include "plane/canvas.h"
#include "plane/palette.h"

// Wipes both views and draws the grid one plane unit apart with black axes,
// first on the source view, then identically on the transformed view.
// Leaves brush solid and pen silver on both; never touches the pen width.
// (In another palette: its paper, grid and axes in place of white, silver
// and black.)
void ZahyoHeimen_Draw(IPaintBox& PaintBox1, IPaintBox& PaintBox2, int ZahyoHaba,
                      const ViewPalette& palette = kScreenPalette);

// The same grid on one view alone, mapped with the reference view's scale
// (the animation redraws only the transformed view).
void DrawGrid(IPaintBox& view, const IPaintBox& reference, int ZahyoHaba,
              const ViewPalette& palette = kScreenPalette);
