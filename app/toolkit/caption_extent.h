#pragma once
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

// Where each caption of a window is drawn and how far its glyphs reach: the
// area its control draws the caption in (what lies outside is cut off: the
// control's edges, or the contents rectangle the style clips a button's or
// a check box's label to) and the pixels the caption's glyphs ink, drawn
// again unclipped as the control draws them, at the screen's device pixel
// ratio. Places in the window's coordinates (device-independent pixels);
// `outside` counts device pixels.
//
// A test reads these from the running program where nothing else can see
// its controls (Wine shows nothing to assistive technology), and checks
// that every caption fits at every display scale.
struct CaptionExtent {
    QString kind;  // button, speed-button, check-box, label, group-box
    QString text;  // one line of the caption
    QRectF area;
    QRectF ink;    // the box of the inked pixels
    int outside;   // inked pixels outside the area: cut off on the screen
    bool Fits() const { return outside == 0; }
};

// Every visible control with a caption under `window`, a line of a label
// broken into lines counting as one. The facts line, which shortens its text
// to fit by design, is left out.
std::vector<CaptionExtent> CaptionExtents(const QWidget& window);

// One line per caption ("ichiji: caption<TAB>kind<TAB>text<TAB>area x y w h
// <TAB>ink x y w h<TAB>pixels outside"), then "ichiji: captions-end <device
// pixel ratio> frame <width>x<height>" (the window's outer size, frame and
// all, in the screen's pixels), on standard output.
void PrintCaptionExtents(const QWidget& window);

// From now on, prints the extents (PrintCaptionExtents) whenever the window
// has painted and then stayed still for a moment: after it first shows, and
// again after each change. For tests only (the program's main does this when
// ICHIJI_PRINT_CAPTIONS is set); nothing else changes.
void PrintCaptionExtentsAfterPaints(QWidget& window);
