#pragma once
// A canvas and a paint box that draw nothing and log every call, with the
// pixel points as the canvas received them and the pen and brush in effect
// once the call is done.

#include <ostream>
#include <string>
#include <vector>

#include "plane/canvas.h"

// For readable test failures.
inline void PrintTo(const TPoint& p, std::ostream* os) { *os << '(' << p.X << ", " << p.Y << ')'; }

enum class CallKind { PenColor, PenWidth, BrushStyle, Rectangle, MoveTo, LineTo, Polygon, Text };

struct CanvasCall {
    CallKind Kind;
    // MoveTo: the target. LineTo: the current position, then the target.
    // Polygon: its points. Text: its baseline. Otherwise empty.
    std::vector<TPoint> Points;
    TRect Rect{};  // Rectangle only
    TColor PenColor;
    int PenWidth;
    TBrushStyle Brush;
    std::string Text{};   // Text only
    TextStyle Style{};    // Text only
};

class RecordingCanvas final : public ICanvas {
public:
    void SetPenColor(TColor color) override;
    void SetPenWidth(int width) override;
    int PenWidth() const override { return penWidth_; }
    void SetBrushStyle(TBrushStyle style) override;
    void Rectangle(TRect r) override;
    void MoveTo(TPoint p) override;
    void LineTo(TPoint p) override;
    void Polygon(std::span<const TPoint> points) override;
    void TextOut(TPoint baseline, std::string_view utf8, const TextStyle& style) override;

    TColor PenColor() const { return penColor_; }
    TBrushStyle BrushStyle() const { return brush_; }

    std::vector<CanvasCall> Calls;

private:
    void Log(CallKind kind, std::vector<TPoint> points = {}, TRect rect = {});

    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TBrushStyle brush_ = TBrushStyle::bsSolid;
    TPoint pos_{0, 0};
};

class RecordingPaintBox final : public IPaintBox {
public:
    explicit RecordingPaintBox(int width = 420, int height = 420)
        : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TRect ClientRect() const override { return {0, 0, width_, height_}; }
    void SetColor(TColor color) override { color_ = color; }
    ICanvas& Canvas() override { return canvas_; }

    RecordingCanvas& Recorder() { return canvas_; }
    std::vector<CanvasCall>& Calls() { return canvas_.Calls; }

private:
    int width_, height_;
    TColor color_ = clWhite;
    RecordingCanvas canvas_;
};
