// The time to lay out and draw a working of ten lines on the screen's canvas
// (the 「途中式」 window's every refresh), at 100 % and 200 %: the median of
// 101 runs, each with a fresh measure (as a new window starts), printed in
// microseconds.
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/toolkit/application.h"
#include "app/toolkit/canvas.h"
#include "plane/math_layout.h"

// The program's application object, which the toolkit's controls name.
TApplication Application;

namespace {

using namespace math;

std::vector<Node> TenLines() {
    const Node a = Mat(2, 2, {Num("2"), Num("1"), Num("1"), Num("3")});
    const std::vector<Node> some = {
        Row({Var("A"), Sym("="), a}),
        Row({Text("行列式"), Sym("="), Num("2"), Sym("·"), Num("3"), Sym("−"), Num("1"), Sym("·"),
             Num("1"), Sym("="), Num("5")}),
        Row({Text("≠ 0 だから"), Pow(Var("A"), Row({Sym("−"), Num("1")})), Sym("="),
             Frac(Num("1"), Num("5")),
             Mat(2, 2, {Num("3"), Row({Sym("−"), Num("1")}), Row({Sym("−"), Num("1")}), Num("2")})}),
        Row({Pow(Var("λ"), Num("2")), Sym("−"), Num("5"), Var("λ"), Sym("+"), Num("5"), Sym("="),
             Num("0")}),
        Row({Var("λ"), Sym("="), Frac(Row({Num("5"), Sym("±"), Sqrt(Num("5"))}), Num("2"))}),
    };
    std::vector<Node> lines;
    for (int i = 0; i < 10; ++i) lines.push_back(some[static_cast<std::size_t>(i) % some.size()]);
    return lines;
}

double Once(const std::vector<Node>& lines, int size, QImage& image) {
    const auto start = std::chrono::steady_clock::now();
    TTextMeasure measure;
    std::vector<Layout> layouts;
    for (const Node& line : lines) layouts.push_back(LayOut(line, measure, size));
    image.fill(Qt::white);
    {
        TCanvas canvas(image, {});
        double y = size;
        for (const Layout& l : layouts) {
            y += l.Extent.Ascent;
            l.Draw(canvas, {double(size), y});
            y += l.Extent.Descent + size * 0.6;
        }
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterFontSubstitutions();
    const std::vector<Node> lines = TenLines();
    for (const int size : {22, 44}) {
        QImage image(size * 24, size * 24, QImage::Format_RGB32);
        Once(lines, size, image);  // the faces loaded once, as the program has them
        std::vector<double> runs;
        for (int i = 0; i < 101; ++i) runs.push_back(Once(lines, size, image));
        std::nth_element(runs.begin(), runs.begin() + 50, runs.end());
        std::printf("ten lines at %d px: median of 101 runs %.0f us\n", size, runs[50]);
    }
    return 0;
}
