#pragma once
// Places and fonts of the layout at a zoom. The edges are scaled, not the
// sizes, so that controls that meet at 100 % still meet; halves away from zero.
#include <QRect>
#include <cmath>

#include "app/zoom/fit_zoom.h"
#include "app/toolkit/font.h"

inline int ZoomedEdge(int v, double zoom) { return static_cast<int>(std::floor(v * zoom + 0.5)); }

inline QRect ZoomedRect(const QRect& r, double zoom) {
    const int left = ZoomedEdge(r.left(), zoom), top = ZoomedEdge(r.top(), zoom);
    return QRect(left, top, ZoomedEdge(r.left() + r.width(), zoom) - left,
                 ZoomedEdge(r.top() + r.height(), zoom) - top);
}

inline TFont ZoomedFont(const TFont& font, double zoom) {
    TFont f = font;
    f.Height = ZoomedFontHeight(font.Height, zoom);
    return f;
}
