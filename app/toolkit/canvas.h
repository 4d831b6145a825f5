#pragma once
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QVector>
#include <functional>
#include <optional>

#include "plane/canvas.h"

// A canvas over an off-screen image. It keeps one painter open between calls
// (opening one per call costs more than the drawing) and collects runs of
// line-tos into one polyline. Segments wholly past an edge of the image are
// skipped, and segments with far-off ends are clipped in double precision
// before they reach Qt, whose raster engine misdraws huge coordinates.
class TCanvas final : public ICanvas {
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

    TColor PenColor() const { return penColor_; }
    TBrushStyle BrushStyle() const { return brushStyle_; }
    TPoint PenPos() const { return pos_; }
    void SetBrushColor(TColor color);

    // Ends the painter so that the image can be read or shown.
    void Flush();

private:
    QPainter& Painter();
    void FlushRun();
    void ApplyPen();
    void DrawSegment(TPoint a, TPoint b);
    bool Outside(TPoint a, TPoint b) const;

    QImage& image_;
    std::function<void()> onDraw_;
    QPainter painter_;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    TColor brushColor_ = clWhite;
    TPoint pos_{0, 0};
    bool penDirty_ = true;
    QVector<QPoint> run_;  // pending polyline, first point included
};
