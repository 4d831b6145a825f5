#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QVector>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "plane/canvas.h"

// A canvas over an off-screen image. It keeps one painter open between calls
// (opening one per call costs more than the drawing) and collects runs of
// line-tos into one polyline. Segments that pass the image beyond the pen's
// reach are skipped, and where the pixels cannot tell the difference runs go
// to Qt by cheaper calls (flat caps beyond the image, bevel joins at gentle
// turns, bands for lines straight across): the image is exactly what a plain
// painter given every segment would draw. Segments with far-off ends are
// clipped in double precision before they reach Qt, whose raster engine
// misdraws huge coordinates.
// The room texts take in Qt's faces (QFontMetricsF), with the fonts of the
// styles last asked for kept: a working's line asks for a few styles many
// times. The advance of each text is kept with its style too: a working is
// made of a few short texts («x», «′», «√», «+», digits, its words) asked for
// again and again, line after line and refresh after refresh, and Qt shapes
// a text anew (HarfBuzz) every time it is asked.
class TTextMeasure final : public ITextMeasure {
public:
    TextExtent Measure(std::string_view utf8, const TextStyle& style) const override;
    // The font and metrics of a style, made once.
    const QFont& Font(const TextStyle& style) const;

private:
    struct Kept {
        TextStyle Style;
        QFont Font;
        QFontMetricsF Metrics;
        mutable std::unordered_map<std::string, qreal> Advances;
    };
    const Kept& Find(const TextStyle& style) const;
    mutable std::vector<Kept> kept_;
};

class TCanvas final : public ICanvas, public ITextMeasure {
public:
    // onDraw runs after every drawing call (the owner schedules a repaint).
    TCanvas(QImage& image, std::function<void()> onDraw);
    ~TCanvas() override;

    void SetPenColor(TColor color) override;
    void SetPenWidth(int width) override;
    int PenWidth() const override { return penWidth_; }
    void SetBrushStyle(TBrushStyle style) override;
    void Rectangle(TRect r) override;
    void MoveTo(TPoint p) override;
    void LineTo(TPoint p) override;
    void Polygon(std::span<const TPoint> points) override;
    // QPainter::drawText at the baseline, in the style's size as it stands:
    // text is not widened by the pen scale, the caller names its size in the
    // image's pixels.
    void TextOut(TPoint baseline, std::string_view utf8, const TextStyle& style) override;
    TextExtent Measure(std::string_view utf8, const TextStyle& style) const override {
        return measure_.Measure(utf8, style);
    }

    // Device pixels per layout pixel: the views are drawn at the screen's own
    // pixels, so every position they are handed is a device pixel already,
    // and only the pen widths the pass names (1, 2, 4) are widened here, to
    // round(w * scale), halves away from zero. PenWidth stays the width the
    // pass set. At scale 1 nothing changes.
    void SetPenScale(double scale);
    double PenScale() const { return penScale_; }
    // The width in device pixels of the pen the pass set.
    int DevicePenWidth() const { return pen_; }

    TColor PenColor() const { return penColor_; }
    TBrushStyle BrushStyle() const { return brushStyle_; }
    TPoint PenPos() const { return pos_; }
    void SetBrushColor(TColor color);

    // Ends the painter so that the image can be read or shown.
    void Flush();
    // While held, drawing calls only note that they drew and the owner is
    // told once, on release: the canvas can then be drawn on by another
    // thread (the owner's callback touches a widget), one thread at a time.
    void HoldDrawn();
    void ReleaseDrawn();
    // Puts a picture of the image's size and format in place of every pixel
    // (a view drawn before and kept); pen and brush stay as they are.
    void CopyPixels(const QImage& picture);

private:
    QPainter& Painter();
    void Drew();
    void FlushRun();
    void ApplyPen(bool flatCaps = false, bool bevelJoins = false);
    bool Hidden(QPoint q) const;
    void FillBand(QRect r);
    void FillArea(QRect r, TColor color);
    bool CanStamp() const;
    void Stamp(QPoint q);
    void DrawSegment(TPoint a, TPoint b);
    bool Outside(TPoint a, TPoint b) const;

    QImage& image_;
    std::function<void()> onDraw_;
    QPainter painter_;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    double penScale_ = 1;
    int pen_ = 1;  // penWidth_ in device pixels
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    TColor brushColor_ = clWhite;
    TPoint pos_{0, 0};
    bool penDirty_ = true;
    bool flatCaps_ = false;  // the cap and join style of the pen last handed to Qt
    bool bevelJoins_ = false;
    bool held_ = false;
    bool heldDrawn_ = false;
    QVector<QPoint> run_;  // pending polyline, first point included
    TTextMeasure measure_;
};
