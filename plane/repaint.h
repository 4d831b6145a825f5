#pragma once
// The figure drawing of the repaint pass: the checked figures on the source
// view, then the transformed grid, the images of the checked figures and of
// the two unit vectors on the transformed view. The grid of both views
// (ZahyoHeimen_Draw) comes before it in every pass.

#include "plane/canvas.h"
#include "plane/figures.h"
#include "plane/invariant_lines.h"
#include "plane/palette.h"

// The matrix (Seibun11 Seibun12; Seibun21 Seibun22).
struct Gyoretsu {
    float Seibun11;
    float Seibun12;
    float Seibun21;
    float Seibun22;
};

// Which figure check boxes are checked: the triangle, the square, the cat
// and the curve, as the boxes CBxBuhin1 to CBxBuhin4.
struct BuhinChecked {
    bool Buhin1;  // Sankaku
    bool Buhin2;  // Seihokei
    bool Buhin3;  // the cat
    bool Buhin4;  // the curve y = ax^3 + bx^2 + cx + d
};

// The matrix image of (x, y): each coordinate computed in extended precision
// and stored as single (an infinity when it leaves the single range).
TZahyoR GyoretsuImage(const Gyoretsu& m, float x, float y);

// The curve value ((a*x)*x)*x + (b*x)*x + c*x + d in extended precision,
// stored as single.
float KyokusenY(float a, float b, float c, float d, float x);

// Source half on PaintBox1, then transformed half on PaintBox2. Both leave
// the brush clear and the pen width 1. A curve value or matrix image beyond
// the single range has no position and is never handed to a canvas: it ends
// the stroke it belongs to, and the next point with a position starts a new
// stroke with a move-to. Pixel positions more than 2^24 pixels out are
// carried in extended precision, so segments towards them keep their true
// line across the view.
// The invariant lines, when there are any, go onto both views after the grid
// and before the figures; with none the pass is exactly what it was without.
// The palette names the colours (and the grid images' pen and pattern); in
// the screen's palette every call is the one the pass always made.
void Kyokusen_Dsp(IPaintBox& PaintBox1, IPaintBox& PaintBox2, int ZahyoHaba, const Gyoretsu& m,
                  const FigureTables& t, const BuhinChecked& checked, float a, float b, float c,
                  float d, std::span<const InvariantDirection> invariant = {},
                  const ViewPalette& palette = kScreenPalette);

// The transformed half of Kyokusen_Dsp alone, on PaintBox2 with PaintBox1's
// scale: how the animation draws its frames with the frame's matrix, and
// how a picture of the transformed view alone is drawn.
void DrawTransformedHalf(const IPaintBox& PaintBox1, IPaintBox& PaintBox2, int ZahyoHaba,
                         const Gyoretsu& m, const FigureTables& t, const BuhinChecked& checked,
                         float a, float b, float c, float d,
                         std::span<const InvariantDirection> invariant = {},
                         const ViewPalette& palette = kScreenPalette);

// Where the tips of the unit vectors' images are drawn on the transformed
// view: the pixel points of m's columns (a, c) and (b, d), with the source
// view's scale. The pass draws the arrows to these points, and a pointer
// takes the tips where they are.
struct UnitVectorTips {
    TPoint Red;   // the image of (1, 0)
    TPoint Blue;  // the image of (0, 1)
};
UnitVectorTips UnitVectorTipsOf(const IPaintBox& reference, int ZahyoHaba, const Gyoretsu& m);
