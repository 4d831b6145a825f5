#include "plane/grid.h"

#include "plane/mapping.h"

void DrawGrid(IPaintBox& view, const IPaintBox& reference, int ZahyoHaba,
              const ViewPalette& palette) {
    const TRect rect = view.ClientRect();
    view.SetColor(palette.Paper);
    ICanvas& c = view.Canvas();
    c.SetBrushStyle(TBrushStyle::bsSolid);
    c.SetPenColor(palette.Grid);
    c.Rectangle(rect);
    const int count = 2 * ZahyoHaba + 1;
    int i = -ZahyoHaba;
    for (int n = 0; n < count; ++n, ++i) {
        const TPoint A = PixelPoint(reference, ZahyoHaba, static_cast<float>(i),
                                    static_cast<float>(-ZahyoHaba));
        const TPoint B = PixelPoint(reference, ZahyoHaba, static_cast<float>(i),
                                    static_cast<float>(ZahyoHaba));
        c.SetPenColor(i == 0 ? palette.Axis : palette.Grid);
        // The vertical line x = i, upwards ...
        c.MoveTo({A.X, A.Y});
        c.LineTo({B.X, B.Y});
        // ... and, with the coordinates swapped, the horizontal line y = -i,
        // from right to left: the view is square and both axes share a scale.
        c.MoveTo({A.Y, A.X});
        c.LineTo({B.Y, B.X});
    }
}

void ZahyoHeimen_Draw(IPaintBox& PaintBox1, IPaintBox& PaintBox2, int ZahyoHaba,
                      const ViewPalette& palette) {
    DrawGrid(PaintBox1, PaintBox1, ZahyoHaba, palette);
    DrawGrid(PaintBox2, PaintBox1, ZahyoHaba, palette);
}
