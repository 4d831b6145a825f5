#pragma once
// The zoom at which the whole window fits a page smaller than its layout.
// In the browser the canvas is the program's screen: the page sizes it to
// the layout at the largest whole per cent that fits the browser window
// (packaging/web/index.html applies the same rule), and the program shows
// its window at that zoom, so that it fills the canvas exactly. No Qt here.
#include <cmath>

// The window's size at 100 %.
inline constexpr int kFitLayoutWidth = 1024;
inline constexpr int kFitLayoutHeight = 768;
// Below this the captions become too small to read (the facts line's 14
// pixels would be 5): a smaller page scrolls instead.
inline constexpr int kSmallestFitZoom = 40;

// A length of the layout at a zoom in whole per cent, halves away from zero,
// as the layout's edges scale.
constexpr int FitZoomed(int length, int percent) { return (length * percent + 50) / 100; }

// A font's pixel height at a zoom: to the nearest pixel, halves up, as the
// layout's edges; below 100 % (only the browser's fit goes there) rounded
// down, so that a caption never outgrows its control, whose edges are
// rounded to the nearest pixel.
inline int ZoomedFontHeight(int height, double zoom) {
    const double h = height * zoom;
    return static_cast<int>(zoom < 1 ? std::floor(h + 1e-9) : std::floor(h + 0.5));
}

// The largest whole per cent, at most 100, at which the window fits width x
// height; kSmallestFitZoom when even that does not fit.
constexpr int FitZoomPercent(int width, int height) {
    for (int p = 100; p > kSmallestFitZoom; --p)
        if (FitZoomed(kFitLayoutWidth, p) <= width && FitZoomed(kFitLayoutHeight, p) <= height)
            return p;
    return kSmallestFitZoom;
}
