#include "app/chain/chain_source_view.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "app/toolkit/paintbox.h"
#include "plane/grid.h"

bool ChainSourceView::Same(const Key& x, const Key& y) {
    auto bits = [](const auto& p, const auto& q) { return std::memcmp(&p, &q, sizeof p) == 0; };
    if (x.invariant.size() != y.invariant.size()) return false;
    for (std::size_t i = 0; i < x.invariant.size(); ++i)
        if (!bits(x.invariant[i], y.invariant[i])) return false;
    const float xc[] = {x.a, x.b, x.c, x.d}, yc[] = {y.a, y.b, y.c, y.d};
    const bool xb[] = {x.checked.Buhin1, x.checked.Buhin2, x.checked.Buhin3, x.checked.Buhin4};
    const bool yb[] = {y.checked.Buhin1, y.checked.Buhin2, y.checked.Buhin3, y.checked.Buhin4};
    return x.ZahyoHaba == y.ZahyoHaba && bits(x.before, y.before) && bits(x.t, y.t) &&
           bits(xb, yb) && bits(xc, yc) && x.width == y.width && x.height == y.height &&
           x.scale == y.scale && x.color == y.color;
}

// Pixels drawn before, with the pen and brush the pass left with them.
void ChainSourceView::GiveBack(TCanvas& canvas, const QImage& pixels, TBrushStyle brushStyle,
                               TColor penColor, int penWidth, TPoint penPos) {
    canvas.CopyPixels(pixels);
    canvas.SetBrushStyle(brushStyle);
    canvas.SetPenColor(penColor);
    canvas.SetPenWidth(penWidth);
    canvas.MoveTo(penPos);
}

void ChainSourceView::Draw(TPaintBox& box, int ZahyoHaba, const Gyoretsu& before,
                           const FigureTables& t, const BuhinChecked& checked, float a, float b,
                           float c, float d, std::span<const InvariantDirection> invariant,
                           TPaintBox* alike, const std::function<void()>& meanwhile) {
    Key key{ZahyoHaba,
            before,
            t,
            checked,
            a,
            b,
            c,
            d,
            std::vector<InvariantDirection>(invariant.begin(), invariant.end()),
            box.Width(),
            box.Height(),
            box.DeviceScale(),
            box.Color()};
    TCanvas& canvas = box.QtCanvas();
    for (auto k = kept_.begin(); k != kept_.end(); ++k) {
        if (!Same(k->key, key) || k->pixels.size() != box.Image().size()) continue;
        GiveBack(canvas, k->pixels, k->brushStyle, k->penColor, k->penWidth, k->penPos);
        std::rotate(kept_.begin(), k, k + 1);  // the latest first
        if (meanwhile) meanwhile();
        return;
    }
    // The same calls on a view of the same size, scale and colour, mapped
    // with the same reference, leave the same pixels and the same pen.
    if (alike && alike->Width() == key.width && alike->Height() == key.height &&
        alike->DeviceScale() == key.scale && alike->Color() == key.color &&
        alike->Image().size() == box.Image().size() &&
        alike->Image().format() == box.Image().format()) {
        const TCanvas& drawn = alike->QtCanvas();
        GiveBack(canvas, alike->Image(), drawn.BrushStyle(), drawn.PenColor(), drawn.PenWidth(),
                 drawn.PenPos());
        Keep(box, std::move(key));
        if (meanwhile) meanwhile();
        return;
    }
    if (meanwhile) {
        if (!thread_) thread_ = std::make_unique<DrawingThread>(mode_);
        thread_->Start(meanwhile);
    }
    try {
        DrawGrid(box, box, ZahyoHaba);
        DrawTransformedHalf(box, box, ZahyoHaba, before, t, checked, a, b, c, d, invariant);
        Keep(box, std::move(key));
    } catch (...) {
        // What runs beside must end before anything it draws goes away.
        if (meanwhile) try {
                thread_->Wait();
            } catch (...) {
            }
        throw;
    }
    if (meanwhile) thread_->Wait();
}

void ChainSourceView::Keep(TPaintBox& box, Key key) {
    const TCanvas& canvas = box.QtCanvas();
    if (kept_.size() == kKept) kept_.pop_back();
    kept_.insert(kept_.begin(), Kept{std::move(key), box.Image().copy(), canvas.PenColor(),
                                     canvas.PenWidth(), canvas.BrushStyle(), canvas.PenPos()});
}

namespace {

// A view as the drawing thread sees it: the size read before, the box's
// canvas, and the colour the pass sets noted for the box itself, which is a
// widget and is not touched off the main thread.
class DetachedBox final : public IPaintBox {
public:
    DetachedBox(int width, int height, TCanvas* canvas, std::optional<TColor>* color)
        : width_(width), height_(height), canvas_(canvas), color_(color) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TRect ClientRect() const override { return {0, 0, width_, height_}; }
    void SetColor(TColor color) override {
        *color_ = color;
        canvas_->SetBrushColor(color);  // as the box does
    }
    ICanvas& Canvas() override { return *canvas_; }

private:
    int width_, height_;
    TCanvas* canvas_;               // null where only the size is asked for
    std::optional<TColor>* color_;  // likewise
};

}  // namespace

void DrawChainPass(ChainSourceView& source, TPaintBox& PaintBox1, TPaintBox& PaintBox2,
                   int ZahyoHaba, const Gyoretsu& before, const Gyoretsu& m,
                   const FigureTables& t, const BuhinChecked& checked, float a, float b, float c,
                   float d, std::span<const InvariantDirection> invariant) {
    // Where the step being entered is still the identity (a new step just
    // started), the plane after all steps is the plane after the earlier
    // ones: the transformed view is drawn first and the source view takes
    // its pixels. The transformed half reads the source view's size only.
    if (std::memcmp(&before, &m, sizeof m) == 0) {
        DrawGrid(PaintBox2, PaintBox1, ZahyoHaba);
        DrawTransformedHalf(PaintBox1, PaintBox2, ZahyoHaba, m, t, checked, a, b, c, d, invariant);
        source.Draw(PaintBox1, ZahyoHaba, before, t, checked, a, b, c, d, invariant, &PaintBox2);
        return;
    }
    // Otherwise the transformed view goes beside the source view's drawing:
    // on the drawing thread while the source view is drawn anew (the view
    // that is also copied to be kept stays here), else here after the copy.
    // Its painter is begun and ended by the thread that draws.
    const DetachedBox reference(PaintBox1.Width(), PaintBox1.Height(), nullptr, nullptr);
    TCanvas& canvas = PaintBox2.QtCanvas();
    std::optional<TColor> color;
    DetachedBox view(PaintBox2.Width(), PaintBox2.Height(), &canvas, &color);
    canvas.Flush();
    canvas.HoldDrawn();
    try {
        source.Draw(PaintBox1, ZahyoHaba, before, t, checked, a, b, c, d, invariant, nullptr, [&] {
            DrawGrid(view, reference, ZahyoHaba);
            DrawTransformedHalf(reference, view, ZahyoHaba, m, t, checked, a, b, c, d, invariant);
            canvas.Flush();
        });
    } catch (...) {
        canvas.ReleaseDrawn();
        throw;
    }
    if (color) PaintBox2.SetColor(*color);
    canvas.ReleaseDrawn();
}
