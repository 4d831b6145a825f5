/*
 * Drawing calls and state setters alike end in Log, which appends one entry to Calls; setters
 * store their value first, so their own entry already carries it.
 */
#include "tests/support/recording_canvas.h"

#include <utility>

void RecordingCanvas::Log(CallKind kind, std::vector<TPoint> points, TRect rect) {
    Calls.push_back({kind, std::move(points), rect, penColor_, penWidth_, brush_});
}

void RecordingCanvas::SetPenColor(TColor color) {
    penColor_ = color;
    Log(CallKind::PenColor);
}

void RecordingCanvas::SetPenWidth(int width) {
    penWidth_ = width;
    Log(CallKind::PenWidth);
}

void RecordingCanvas::SetBrushStyle(TBrushStyle style) {
    brush_ = style;
    Log(CallKind::BrushStyle);
}

void RecordingCanvas::Rectangle(TRect r) { Log(CallKind::Rectangle, {}, r); }

void RecordingCanvas::MoveTo(TPoint p) {
    pos_ = p;
    Log(CallKind::MoveTo, {p});
}

void RecordingCanvas::LineTo(TPoint p) {
    // Read before pos_ moves: after MoveTo (0, 0), LineTo (5, 0) logs both points, and the next
    // LineTo starts from (5, 0).
    const TPoint from = pos_;
    pos_ = p;
    Log(CallKind::LineTo, {from, p});
}

void RecordingCanvas::Polygon(std::span<const TPoint> points) {
    // Copied because the span only borrows the caller's points.
    Log(CallKind::Polygon, std::vector<TPoint>(points.begin(), points.end()));
}

void RecordingCanvas::TextOut(TPoint baseline, std::string_view utf8, const TextStyle& style) {
    Log(CallKind::Text, {baseline});
    // Log takes no text, so the entry it just appended is completed here.
    Calls.back().Text = std::string(utf8);
    Calls.back().Style = style;
}
