#pragma once
// The source view of a chain of transformations: the grid, then the plane as
// the earlier steps leave it, drawn by the transformed half of the repaint
// pass. While the next step is typed nothing of it changes, so the pixels
// drawn last are kept and copied back when the same view is asked for again
// at the same size; any change of what it shows draws it anew. The picture
// before the last is kept too, so that undo and redo across Ctrl+K, which go
// back and forth between two sets of earlier steps, copy as well.
#include <QImage>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "app/chain/drawing_thread.h"

#include "plane/figures.h"
#include "plane/invariant_lines.h"
#include "plane/repaint.h"

class TCanvas;
class TPaintBox;

class ChainSourceView {
public:
    // InTurn draws everything on the calling thread (the same pixels).
    explicit ChainSourceView(DrawingThread::Mode mode = DrawingThread::Mode::Beside)
        : mode_(mode) {}

    // `alike`, when given, is a view just drawn by the grid and the
    // transformed half with `before` itself (the transformed view while the
    // step being entered is still the identity, as right after a new step
    // was started): at the same size, scale and colour its pixels are the
    // source view's, and are copied instead of drawn again.
    // `meanwhile`, when given, runs exactly once: on the drawing thread while
    // this one draws the view anew, or here after a copy. It must touch
    // nothing of `box` nor any widget (it draws another view's own image).
    void Draw(TPaintBox& box, int ZahyoHaba, const Gyoretsu& before, const FigureTables& t,
              const BuhinChecked& checked, float a, float b, float c, float d,
              std::span<const InvariantDirection> invariant, TPaintBox* alike = nullptr,
              const std::function<void()>& meanwhile = {});
    // Draws anew on the next Draw.
    void Forget() { kept_.clear(); }
    // True once something was drawn on a thread beside the caller.
    bool DrawsBeside() const { return thread_ && thread_->RunBeside() > 0; }

private:
    struct Key {
        int ZahyoHaba;
        Gyoretsu before;
        FigureTables t;
        BuhinChecked checked;
        float a, b, c, d;
        std::vector<InvariantDirection> invariant;
        int width, height;
        double scale;
        TColor color;
    };
    static bool Same(const Key& x, const Key& y);
    static void GiveBack(TCanvas& canvas, const QImage& pixels, TBrushStyle brushStyle,
                         TColor penColor, int penWidth, TPoint penPos);
    void Keep(TPaintBox& box, Key key);

    // A picture drawn, with what the pass left on the canvas, given back
    // with the pixels.
    struct Kept {
        Key key;
        QImage pixels;
        TColor penColor;
        int penWidth;
        TBrushStyle brushStyle;
        TPoint penPos;
    };
    static constexpr std::size_t kKept = 2;
    std::vector<Kept> kept_;  // the latest first
    DrawingThread::Mode mode_;
    std::unique_ptr<DrawingThread> thread_;  // made when first drawn anew with work beside
};

// Both views of the repaint pass while a chain is in use: the grid of both,
// the source view as the earlier steps leave the plane (`before`; kept, or
// shared with the transformed view where the two show the same matrix), the
// transformed view after all steps (`m`). When the source view is drawn anew
// the transformed view is drawn at the same time on the drawing thread.
void DrawChainPass(ChainSourceView& source, TPaintBox& PaintBox1, TPaintBox& PaintBox2,
                   int ZahyoHaba, const Gyoretsu& before, const Gyoretsu& m,
                   const FigureTables& t, const BuhinChecked& checked, float a, float b, float c,
                   float d, std::span<const InvariantDirection> invariant);
