// The two views as a plain QPainter port of the repaint pass draws them at a
// given device size and scale, as PNG files: the reference for the screenshots
// of the real program at a device pixel ratio.
// Usage: render_views SIZE SCALE FIGURES OUT1 OUT2 a b c d m11 m12 m21 m22
//   FIGURES: four 0/1 for the triangle, the square, the cat and the curve;
//   the numbers are entry texts as typed on the keypad ("Cos30", "-Sin30").
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "entry/evaluate.h"
#include "plane/figures.h"
#include "plane/grid.h"
#include "plane/repaint.h"
#include "tests/support/plain_canvas.h"

int main(int argc, char** argv) {
    if (argc != 14) {
        std::fprintf(stderr, "usage: %s SIZE SCALE FIGURES OUT1 OUT2 a b c d m11 m12 m21 m22\n",
                     argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int size = std::atoi(argv[1]);
    const double scale = std::atof(argv[2]);
    const std::string figures = argv[3];
    if (size <= 0 || size > 8000 || !(scale > 0) || figures.size() != 4) return 2;
    float v[8];
    for (int i = 0; i < 8; ++i) v[i] = AtaiHyoka(argv[6 + i]);
    FigureTables tables;
    LoadSankaku(tables);
    LoadSeihokei(tables);
    NekoZahyo(tables);
    const BuhinChecked checked{figures[0] == '1', figures[1] == '1', figures[2] == '1',
                               figures[3] == '1'};
    PlainBox box1(size, scale), box2(size, scale);
    box1.canvas.Begin();
    box2.canvas.Begin();
    ZahyoHeimen_Draw(box1, box2, 20);
    Kyokusen_Dsp(box1, box2, 20, {v[4], v[5], v[6], v[7]}, tables, checked, v[0], v[1], v[2], v[3]);
    box1.canvas.End();
    box2.canvas.End();
    return box1.image.save(QString::fromLocal8Bit(argv[4])) &&
                   box2.image.save(QString::fromLocal8Bit(argv[5]))
               ? 0
               : 1;
}
