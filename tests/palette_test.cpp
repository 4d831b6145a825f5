// The palette of the repaint pass: each colour of the views is taken from
// its own field, the screen's palette makes the calls it always made, and
// the print palette's grid images are thinner and the images of x = l are
// dashes a quarter unit long on their true lines.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "plane/chain_product.h"
#include "plane/figures.h"
#include "plane/grid.h"
#include "plane/mapping.h"
#include "plane/placed_points.h"
#include "plane/repaint.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr BuhinChecked kAll{true, true, true, true};
constexpr int kZahyoHaba = 20;
const InvariantDirection kLines[] = {{1, 1}, {1, -2}};
const PlacedPoint kPoints[] = {{"1", "2", 1, 2}, {"-3", "1", -3, 1}};

struct Pass {
    RecordingPaintBox source, transformed;
};

// The whole of what the window draws: the grid, the figures of the single
// matrix or of a chain, the invariant lines and the points.
void Draw(Pass& p, const ViewPalette& palette, bool chain, const Gyoretsu& m) {
    FigureTables t;
    LoadSankaku(t);
    LoadSeihokei(t);
    NekoZahyo(t);
    ZahyoHeimen_Draw(p.source, p.transformed, kZahyoHaba, palette);
    if (chain)
        DrawChainViews(p.source, p.transformed, kZahyoHaba, {0, -1, 1, 0}, m, t, kAll, 0.5f, 0, -1, 1,
                       kLines, palette);
    else
        Kyokusen_Dsp(p.source, p.transformed, kZahyoHaba, m, t, kAll, 0.5f, 0, -1, 1, kLines, palette);
    DrawPlacedPoints(p.source, p.source, kZahyoHaba, nullptr, kPoints, palette);
    DrawPlacedPoints(p.transformed, p.source, kZahyoHaba, &m, kPoints, palette);
}

bool SameCall(const CanvasCall& a, const CanvasCall& b) {
    return a.Kind == b.Kind && a.Points == b.Points && a.Rect.Left == b.Rect.Left &&
           a.Rect.Top == b.Rect.Top && a.Rect.Right == b.Rect.Right &&
           a.Rect.Bottom == b.Rect.Bottom && a.PenColor == b.PenColor && a.PenWidth == b.PenWidth &&
           a.Brush == b.Brush && a.Text == b.Text && a.Style == b.Style;
}

struct Field {
    const char* name;
    TColor ViewPalette::*colour;
};

const Field kFields[] = {
    {"Grid", &ViewPalette::Grid},           {"Axis", &ViewPalette::Axis},
    {"RowImages", &ViewPalette::RowImages}, {"ColumnImages", &ViewPalette::ColumnImages},
    {"Triangle", &ViewPalette::Triangle},   {"Square", &ViewPalette::Square},
    {"Cat", &ViewPalette::Cat},             {"Curve", &ViewPalette::Curve},
    {"UnitX", &ViewPalette::UnitX},         {"UnitY", &ViewPalette::UnitY},
    {"InvariantLine", &ViewPalette::InvariantLine}, {"PlacedPoint", &ViewPalette::PlacedPoint},
};

// A palette that differs from the screen's in one colour gives the screen's
// calls with that colour, and no other, replaced wherever a call set it:
// every part takes its colour from its own field. (The recording canvas
// starts with a black pen, which is no call's colour of the axes.)
TEST(ViewPalettes, EachPartTakesItsOwnColour) {
    const Gyoretsu shear{1, 0.5f, 0, 1};
    for (bool chain : {false, true})
        for (const Field& f : kFields) {
            SCOPED_TRACE(std::string(f.name) + (chain ? ", chain" : ""));
            constexpr TColor kMarked = 0x123456;
            ViewPalette one = kScreenPalette;
            const TColor was = one.*f.colour;
            one.*f.colour = kMarked;
            Pass screen, marked;
            Draw(screen, kScreenPalette, chain, shear);
            Draw(marked, one, chain, shear);
            for (auto [a, b] : {std::pair{&screen.source, &marked.source},
                                std::pair{&screen.transformed, &marked.transformed}}) {
                const std::vector<CanvasCall>& s = a->Calls();
                const std::vector<CanvasCall>& m = b->Calls();
                ASSERT_EQ(s.size(), m.size());
                // The pen colour in effect, as set by the calls so far.
                bool setByCall = false;
                for (std::size_t i = 0; i < s.size(); ++i) {
                    CanvasCall expected = s[i];
                    if (s[i].Kind == CallKind::PenColor) setByCall = true;
                    if (setByCall && expected.PenColor == was) {
                        expected.PenColor = kMarked;
                    }
                    ASSERT_TRUE(SameCall(expected, m[i])) << "call " << i;
                }
            }
            // The part is drawn on one view at least.
            int inMarked = 0;
            for (RecordingPaintBox* box : {&marked.source, &marked.transformed})
                for (const CanvasCall& c : box->Calls())
                    inMarked += c.Kind != CallKind::PenColor && c.PenColor == kMarked;
            EXPECT_GT(inMarked, 0);
        }
}

// The screen's palette passed by name is the pass without one, call for
// call: the defaults change nothing on the screen.
TEST(ViewPalettes, TheScreensPaletteIsThePassWithoutOne) {
    FigureTables t;
    LoadSankaku(t);
    LoadSeihokei(t);
    NekoZahyo(t);
    const Gyoretsu m{2, 1, -1, 0.5f};
    RecordingPaintBox s1, s2, n1, n2;
    ZahyoHeimen_Draw(s1, s2, kZahyoHaba);
    Kyokusen_Dsp(s1, s2, kZahyoHaba, m, t, kAll, 0.5f, 0, -1, 1, kLines);
    ZahyoHeimen_Draw(n1, n2, kZahyoHaba, kScreenPalette);
    Kyokusen_Dsp(n1, n2, kZahyoHaba, m, t, kAll, 0.5f, 0, -1, 1, kLines, kScreenPalette);
    for (auto [a, b] : {std::pair{&s1, &n1}, std::pair{&s2, &n2}}) {
        ASSERT_EQ(a->Calls().size(), b->Calls().size());
        for (std::size_t i = 0; i < a->Calls().size(); ++i)
            ASSERT_TRUE(SameCall(a->Calls()[i], b->Calls()[i])) << i;
    }
}

struct DashCase {
    const char* name;
    Gyoretsu m;
};

class PrintPaletteImages : public ::testing::TestWithParam<DashCase> {};

// In the print palette each image of x = l is 80 dashes, from (l, q／4) to
// (l, (q+1)／4) for every even q from −80, each point taken through the
// matrix; the images of y = l stay one line each. Both at a pen of 1, and
// the figures after them at the screen's 2.
TEST_P(PrintPaletteImages, ColumnImagesAreQuarterUnitDashesOnTheirLines) {
    const Gyoretsu m = GetParam().m;
    FigureTables t;
    LoadSankaku(t);
    RecordingPaintBox source, transformed;
    Kyokusen_Dsp(source, transformed, kZahyoHaba, m, t, {true, false, false, false}, 0, 0, 0, 0, {},
                 kPrintPalette);
    std::vector<const CanvasCall*> rows, columns;
    const CanvasCall* triangle = nullptr;
    for (const CanvasCall& c : transformed.Calls()) {
        if (c.Kind != CallKind::LineTo && c.Kind != CallKind::Polygon) continue;
        if (c.PenColor == kPrintPalette.RowImages) rows.push_back(&c);
        else if (c.PenColor == kPrintPalette.ColumnImages) columns.push_back(&c);
        else if (c.PenColor == kPrintPalette.Triangle && c.Kind == CallKind::Polygon) triangle = &c;
    }
    ASSERT_EQ(rows.size(), 41u);
    ASSERT_EQ(columns.size(), 41u * 80u);
    auto at = [&](float x, float y) {
        const TZahyoR p = GyoretsuImage(m, x, y);
        return PixelPoint(source, kZahyoHaba, p.X, p.Y);
    };
    for (int l = -20; l <= 20; ++l) {
        const CanvasCall& row = *rows[static_cast<std::size_t>(l + 20)];
        EXPECT_EQ(row.Points, (std::vector<TPoint>{at(-20, l), at(20, l)})) << "y = " << l;
        EXPECT_EQ(row.PenWidth, 1);
        for (int d = 0; d < 80; ++d) {
            const CanvasCall& dash = *columns[static_cast<std::size_t>((l + 20) * 80 + d)];
            const int q = -80 + 2 * d;
            ASSERT_EQ(dash.Points, (std::vector<TPoint>{at(l, q / 4.0f), at(l, (q + 1) / 4.0f)}))
                << "x = " << l << ", dash " << d;
            ASSERT_EQ(dash.PenWidth, 1);
        }
    }
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->PenWidth, 2);
}

INSTANTIATE_TEST_SUITE_P(Matrices, PrintPaletteImages,
                         ::testing::Values(DashCase{"Identity", {1, 0, 0, 1}},
                                           DashCase{"Shear", {1, 1.5f, 0, 1}},
                                           DashCase{"Rotation", {0.8660254f, -0.5f, 0.5f, 0.8660254f}},
                                           DashCase{"OntoALine", {1, 2, 2, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
