#include <gtest/gtest.h>

#include <QImage>

#include "app/toolkit/canvas.h"
#include "app/toolkit/color.h"
#include "plane/grid.h"

namespace {

// A view over an image with the real canvas, without a widget.
class ImageBox final : public IPaintBox {
public:
    ImageBox() { image.fill(Qt::red); }  // anything left of an earlier pass
    int Width() const override { return image.width(); }
    int Height() const override { return image.height(); }
    TRect ClientRect() const override { return {0, 0, Width(), Height()}; }
    void SetColor(TColor c) override { canvas.SetBrushColor(c); }
    ICanvas& Canvas() override { return canvas; }
    TColor At(int x, int y) {
        canvas.Flush();
        return FromQColor(image.pixelColor(x, y));
    }

    QImage image{420, 420, QImage::Format_RGB32};
    TCanvas canvas{image, {}};
};

struct GridFixture : ::testing::Test {
    ImageBox source, transformed;
    void SetUp() override { ZahyoHeimen_Draw(source, transformed, 20); }
};

TEST_F(GridFixture, GridLinesFallOnEveryTwentyFirstColumnAndRow) {
    for (int k = 0; k < 20; ++k) {
        const int at = 21 * k;
        SCOPED_TRACE(at);
        const TColor line = at == 210 ? clBlack : clSilver;
        EXPECT_EQ(source.At(at, 10), line);   // vertical line x = k - 10
        EXPECT_EQ(source.At(10, at), line);   // horizontal line y = 10 - k
        EXPECT_EQ(source.At(at + 10, 10), clWhite);
        EXPECT_EQ(source.At(10, at + 10), clWhite);
    }
    // x = 10 and y = -10 fall one past the view; the last column and row
    // show only the rectangle's outline.
    EXPECT_EQ(source.At(419, 10), clSilver);
    EXPECT_EQ(source.At(10, 419), clSilver);
    EXPECT_EQ(source.At(418, 10), clWhite);
    EXPECT_EQ(source.At(10, 418), clWhite);
    EXPECT_EQ(source.At(0, 0), clSilver);
}

TEST_F(GridFixture, AxesAreBlackButForLaterSilverLinesBelowAndRightOfTheOrigin) {
    EXPECT_EQ(source.At(210, 210), clBlack);
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        // Drawn after the axes: the silver lines x = k and y = -k.
        EXPECT_EQ(source.At(210 + 21 * k, 210), clSilver);
        EXPECT_EQ(source.At(210, 210 + 21 * k), clSilver);
        // Drawn before them: covered by black.
        EXPECT_EQ(source.At(210 - 21 * k, 210), clBlack);
        EXPECT_EQ(source.At(210, 210 - 21 * k), clBlack);
        EXPECT_EQ(source.At(210 + 21 * k - 5, 210), clBlack);
        EXPECT_EQ(source.At(210, 210 + 21 * k + 5), clBlack);
    }
    // The axes reach over the outline at the edges.
    EXPECT_EQ(source.At(210, 0), clBlack);
    EXPECT_EQ(source.At(210, 419), clBlack);
    EXPECT_EQ(source.At(0, 210), clBlack);
    EXPECT_EQ(source.At(419, 210), clBlack);
}

TEST_F(GridFixture, BothViewsGetTheSamePixelsAndTheOldPassIsWiped) {
    source.canvas.Flush();
    transformed.canvas.Flush();
    EXPECT_EQ(source.image, transformed.image);
    for (int y = 0; y < 420; ++y)
        for (int x = 0; x < 420; ++x) ASSERT_NE(source.At(x, y), clRed) << x << "," << y;
}

TEST_F(GridFixture, LeavesSolidBrushSilverPenAndTheWidthItFound) {
    for (ImageBox* box : {&source, &transformed}) {
        EXPECT_EQ(box->canvas.BrushStyle(), TBrushStyle::bsSolid);
        EXPECT_EQ(box->canvas.PenColor(), clSilver);
        EXPECT_EQ(box->canvas.PenWidth(), 1);
    }
    // The grid never sets the width: a wider pen left behind draws wider lines.
    source.canvas.SetPenWidth(3);
    ZahyoHeimen_Draw(source, transformed, 20);
    EXPECT_EQ(source.canvas.PenWidth(), 3);
    EXPECT_EQ(source.At(22, 10), clSilver);
}

}  // namespace
