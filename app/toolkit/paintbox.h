#pragma once
#include <QImage>
#include <QWidget>

#include "app/toolkit/canvas.h"
#include "app/toolkit/event.h"
#include "plane/canvas.h"

// A drawing surface whose canvas can be drawn on at any time. The pixels live
// in an image the size of the box; paintEvent copies it to the screen. A paint
// request runs OnPaint; drawing done outside a paint request only schedules a
// copy of the image, so two boxes drawn by one handler never keep asking each
// other to repaint.
class TPaintBox final : public QWidget, public IPaintBox {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent);

    TNotifyEvent OnPaint;
    TNotifyEvent OnClick;

    void SetBounds(int left, int top, int width, int height);

    int Width() const override { return width(); }
    int Height() const override { return height(); }
    TRect ClientRect() const override { return {0, 0, width(), height()}; }
    void SetColor(TColor color) override;
    TColor Color() const { return color_; }
    ICanvas& Canvas() override { return canvas_; }
    TCanvas& QtCanvas() { return canvas_; }

    // The pixels as drawn so far (ends the canvas's painter first).
    const QImage& Image();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Drawn();

    QImage image_;
    TCanvas canvas_;
    TColor color_ = clWhite;
    bool inPaint_ = false;
    bool imageFresh_ = false;  // drawn outside a paint request, not shown yet
    bool pressed_ = false;
};
