#pragma once
// A plain port of the canvas calls onto Qt, as a reference for the real
// canvas: one QPainter open for the whole pass, line-tos that follow each
// other as one polyline (so the curve is one), nothing skipped or clipped,
// the same pens (width over 1: round caps and joins; no antialiasing) and
// the same round dot for a line of length zero. Only for coordinates within
// the range where Qt itself draws true lines. At a device scale other than 1
// every pen is round(w * scale) wide, halves away from zero.

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <span>

#include "app/toolkit/color.h"
#include "app/toolkit/font.h"
#include "plane/canvas.h"

class PlainCanvas final : public ICanvas {
public:
    explicit PlainCanvas(QImage& image, double scale = 1) : image_(image), scale_(scale) {}

    void Begin() {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        ApplyPen();
    }
    void End() {
        FlushRun();
        painter_.end();
    }

    void SetPenColor(TColor color) override {
        FlushRun();
        penColor_ = color;
        ApplyPen();
    }
    void SetPenWidth(int width) override {
        FlushRun();
        penWidth_ = std::max(width, 1);
        ApplyPen();
    }
    int PenWidth() const override { return penWidth_; }
    int DeviceWidth() const {
        return std::max(1, static_cast<int>(std::floor(penWidth_ * scale_ + 0.5)));
    }
    void SetBrushStyle(TBrushStyle style) override { brush_ = style; }
    void SetBrushColor(TColor color) { brushColor_ = color; }

    void Rectangle(TRect r) override {
        FlushRun();
        const int w = r.Right - r.Left, h = r.Bottom - r.Top;
        if (brush_ == TBrushStyle::bsSolid)
            painter_.fillRect(QRect(r.Left, r.Top, w, h), ToQColor(brushColor_));
        const QColor pen = ToQColor(penColor_);
        const int t = std::min({DeviceWidth(), w, h});
        painter_.fillRect(QRect(r.Left, r.Top, w, t), pen);
        painter_.fillRect(QRect(r.Left, r.Bottom - t, w, t), pen);
        painter_.fillRect(QRect(r.Left, r.Top, t, h), pen);
        painter_.fillRect(QRect(r.Right - t, r.Top, t, h), pen);
    }

    void MoveTo(TPoint p) override {
        FlushRun();
        pos_ = p;
    }

    void LineTo(TPoint p) override {
        const TPoint from = pos_;
        pos_ = p;
        if (from == p) {
            // The round dot of the pen's width: its two round caps.
            if (DeviceWidth() > 1) {
                FlushRun();
                painter_.drawLine(QPointF(p.X, p.Y), QPointF(p.X + 1e-3, p.Y));
            }
            return;
        }
        if (run_.empty()) run_.push_back(Q(from));
        run_.push_back(Q(p));
    }

    void Polygon(std::span<const TPoint> points) override {
        FlushRun();
        QVector<QPoint> poly;
        for (TPoint q : points) poly.push_back(Q(q));
        painter_.drawPolygon(poly.constData(), static_cast<int>(poly.size()));
    }

    void TextOut(TPoint baseline, std::string_view utf8, const TextStyle& style) override {
        FlushRun();
        painter_.setFont(ToQFont(style));
        painter_.setPen(ToQColor(style.Color));
        painter_.drawText(QPointF(baseline.X, baseline.Y),
                          QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        ApplyPen();
    }

private:
    static QPoint Q(TPoint p) { return QPoint(static_cast<int>(p.X), static_cast<int>(p.Y)); }

    void ApplyPen() {
        QPen pen(ToQColor(penColor_));
        pen.setWidth(DeviceWidth());
        if (DeviceWidth() > 1) {
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
    }

    void FlushRun() {
        if (run_.size() == 2)
            painter_.drawLine(run_[0], run_[1]);
        else if (run_.size() > 2)
            painter_.drawPolyline(run_.constData(), static_cast<int>(run_.size()));
        run_.clear();
    }

    QImage& image_;
    double scale_;
    QPainter painter_;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TBrushStyle brush_ = TBrushStyle::bsSolid;
    TColor brushColor_ = clWhite;
    TPoint pos_{0, 0};
    QVector<QPoint> run_;
};

class PlainBox final : public IPaintBox {
public:
    // A view of size x size device pixels drawn at the given device scale.
    explicit PlainBox(int size = 420, double scale = 1)
        : image(size, size, QImage::Format_RGB32), canvas(image, scale) {
        image.fill(Qt::white);
    }
    int Width() const override { return image.width(); }
    int Height() const override { return image.height(); }
    TRect ClientRect() const override { return {0, 0, Width(), Height()}; }
    void SetColor(TColor c) override { canvas.SetBrushColor(c); }
    ICanvas& Canvas() override { return canvas; }

    QImage image;
    PlainCanvas canvas;
};

