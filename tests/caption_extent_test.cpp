// Where the program reports its captions to be drawn (the report the Windows
// tests read at each display scaling) against what each kind of control
// really paints: the box of the pixels a control inks in its text colour is
// the reported ink (within it, where the area cuts the caption), and a
// caption is reported cut exactly when the control's edges or its style's
// clip lose some of it.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/toolkit/button.h"
#include "app/toolkit/caption_extent.h"
#include "app/toolkit/checkbox.h"
#include "app/toolkit/font.h"
#include "app/toolkit/groupbox.h"
#include "app/toolkit/label.h"
#include "app/toolkit/speedbutton.h"

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TFont kFace{"ＭＳ Ｐゴシック", 27, 0, kRed};

// The box of the pixels of `control` as painted that are mostly the text's
// red, in the window's coordinates.
QRect PaintedInk(QWidget& control, const QWidget& window) {
    const QImage image = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > c.green() + 60 && c.red() > c.blue() + 60) box |= QRect(x, y, 1, 1);
        }
    return box.translated(control.mapTo(&window, QPoint(0, 0)));
}

struct Case {
    const char* what;
    std::function<QWidget*(QWidget*)> make;  // the control, on the window given
    bool fits;
};

QWidget* Label(QWidget* parent, const char* text, int width, TAlignment align) {
    auto* l = new TLabel(parent);
    l->SetFont(kFace);
    l->SetColor(0xFFFFFF);
    l->SetAlignment(align);
    l->SetLayout(TTextLayout::tlCenter);
    l->SetBounds(20, 20, width, 40);
    l->SetCaption(QString::fromUtf8(text));
    return l;
}

template <class T>
QWidget* Sized(T* control, int width, int height) {
    ApplyFont(control, kFace);
    control->setGeometry(20, 20, width, height);
    return control;
}

TEST(CaptionExtent, ReportsTheInkEachKindOfControlPaintsAndWhetherItsEdgesCutIt) {
    const Case cases[] = {
        {"a label wide enough", [](QWidget* w) { return Label(w, "曲線の方程式", 200, TAlignment::taLeftJustify); }, true},
        {"a left-aligned label too narrow", [](QWidget* w) { return Label(w, "曲線の方程式", 60, TAlignment::taLeftJustify); }, false},
        {"a centred label too narrow", [](QWidget* w) { return Label(w, "曲線の方程式", 60, TAlignment::taCenter); }, false},
        {"a button wide enough", [](QWidget* w) { return Sized(new TButton(w, QStringLiteral("Cos")), 90, 49); }, true},
        {"a button too narrow", [](QWidget* w) { return Sized(new TButton(w, QStringLiteral("Cos")), 30, 49); }, false},
        {"a speed button", [](QWidget* w) { return Sized(new TSpeedButton(w, QStringLiteral("a=")), 81, 33); }, true},
        {"a speed button held down, shifted against its edge",
         [](QWidget* w) {
             auto* s = new TSpeedButton(w, QStringLiteral("a="));
             s->SetGroupIndex(1);
             s->SetDown(true);
             return Sized(s, 30, 33);
         },
         false},
        {"a check box", [](QWidget* w) { return Sized(new TCheckBox(w, QStringLiteral("正方形")), 140, 40); }, true},
        {"a check box too low", [](QWidget* w) { return Sized(new TCheckBox(w, QStringLiteral("正方形")), 140, 12); }, false},
        {"a group box", [](QWidget* w) { return Sized(new TGroupBox(w, QStringLiteral("行列の成分")), 200, 80); }, true},
        {"a group box narrower than its caption", [](QWidget* w) { return Sized(new TGroupBox(w, QStringLiteral("行列の成分")), 60, 80); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(300, 100);
        QWidget* control = c.make(&window);
        SetFontColor(control, kRed);
        window.show();

        const std::vector<CaptionExtent> extents = CaptionExtents(window);
        ASSERT_EQ(extents.size(), 1u);
        const CaptionExtent& e = extents.front();
        EXPECT_EQ(e.Fits(), c.fits) << e.outside << " pixels outside";
        EXPECT_EQ(e.outside > 0, !c.fits);

        // What the control painted is the reported ink, as far as the area
        // lets it through (antialiased edges may fall short of the red test
        // by a pixel). Where the area cuts the caption, the glyphs' parts
        // that remain may reach less far than the whole ink does.
        const QRect painted = PaintedInk(*control, window);
        ASSERT_FALSE(painted.isEmpty());
        const QRectF through = e.ink & e.area;
        if (c.fits) {
            EXPECT_NEAR(painted.left(), through.left(), 1.0);
            EXPECT_NEAR(painted.top(), through.top(), 1.0);
            EXPECT_NEAR(painted.right() + 1, through.right(), 1.0);
            EXPECT_NEAR(painted.bottom() + 1, through.bottom(), 1.0);
        } else {
            EXPECT_TRUE(through.adjusted(-1, -1, 1, 1).contains(QRectF(painted)));
            EXPECT_FALSE(e.area.contains(e.ink));
        }
    }
}

}  // namespace
