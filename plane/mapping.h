#pragma once
// Plane units to pixels. Every point that is drawn goes through ZahyoR,
// ZahyotoDot and ZahyoRtoPoint, in that order. The scale and centre are
// always those of the source view, also for points drawn on the other view.

#include "plane/canvas.h"
#include "plane/types.h"

void ZahyoR(float X, float Y, TZahyoR& P);

// Fractional pixel position of P, computed in extended precision and stored
// as single. The reference view's client rectangle is read at every call.
void ZahyotoDot(const IPaintBox& reference, int ZahyoHaba, TZahyoR P, TZahyoR& D);

void ZahyoRtoPoint(TZahyoR D, TPoint& Pt);

// V rounded to the nearest whole number, halves away from zero, in extended
// precision. Whole-valued results beyond the 32-bit range are returned as
// they are (see TPoint); infinities and NaN pass through.
double Roundoff(long double V);

// Extended to single, rounding to nearest, with values beyond the single
// range giving an infinity of their sign instead of undefined behaviour.
float ToSingle(long double v);

// The way back: the plane point under the pixel (px, py) of a view the size
// of `reference`, in double precision, kept within the view's ±ZahyoHaba／2
// (a pointer dragged past an edge holds its point at that edge). It undoes
// ZahyotoDot before the rounding to whole pixels.
struct PlanePoint {
    double x = 0;
    double y = 0;
};
PlanePoint PlaneAtPixel(const IPaintBox& reference, int ZahyoHaba, double px, double py);

// The whole chain for the plane point (x, y).
inline TPoint PixelPoint(const IPaintBox& reference, int ZahyoHaba, float x, float y) {
    TZahyoR P, D;
    TPoint Pt;
    ZahyoR(x, y, P);
    ZahyotoDot(reference, ZahyoHaba, P, D);
    ZahyoRtoPoint(D, Pt);
    return Pt;
}
