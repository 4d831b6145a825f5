#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

#include "app/toolkit/canvas.h"
#include "app/toolkit/event.h"
#include "plane/canvas.h"

class QPainter;

// A drawing surface whose canvas can be drawn on at any time. The pixels live
// in an image the size of the box in device pixels (its size times the
// screen's device pixel ratio), so that every line is drawn at the screen's
// own pixels and the copy to the screen is one to one. Width, Height and
// ClientRect, through which the views place everything, are in those device
// pixels; the canvas widens its pens by DeviceScale. A paint
// request runs OnPaint; drawing done outside a paint request only schedules a
// copy of the image, so two boxes drawn by one handler never keep asking each
// other to repaint.
class TPaintBox final : public QWidget, public IPaintBox {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent);

    TNotifyEvent OnPaint;
    TNotifyEvent OnClick;
    // Marks drawn over the image on the screen only, after every copy, in the
    // box's own (not device) pixels: things a pointer may take, which belong
    // to no picture of the view. Image() never holds them.
    std::function<void(QPainter&)> OnOverlay;

    void SetBounds(int left, int top, int width, int height);

    int Width() const override { return DeviceSize().width(); }
    int Height() const override { return DeviceSize().height(); }
    TRect ClientRect() const override { return {0, 0, Width(), Height()}; }

    // The window's zoom (1 = 100 %). The box's place and size are the
    // layout's, already zoomed; the zoom widens the pens.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // Device pixels per layout pixel: the screen's ratio times the zoom.
    double DeviceScale() const { return devicePixelRatioF() * zoom_; }
    // The box's size in device pixels. The views ask for it at every point
    // they map; asking Qt for the ratio each time cost a third of a pass, so
    // the ratio is read when the box is resized, shown, moved to another
    // screen or painted.
    QSize DeviceSize() const;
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
    bool event(QEvent* event) override;

private:
    void Drawn();
    // Brings the image to the device size and the pens to the device scale;
    // true when the image had to change.
    bool FitImage();

    QImage image_;
    TCanvas canvas_;
    TColor color_ = clWhite;
    double zoom_ = 1;
    mutable QSize deviceFor_;  // the logical size device_ was worked out for
    mutable QSize device_;
    qreal ratio_ = 1;          // the device pixel ratio last read
    bool inPaint_ = false;
    bool imageFresh_ = false;  // drawn outside a paint request, not shown yet
    bool pressed_ = false;
};
