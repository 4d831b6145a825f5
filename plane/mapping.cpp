#include "plane/mapping.h"

#include <algorithm>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "entry/extended.h"
#include "plane/quick_extended.h"

void ZahyoR(float X, float Y, TZahyoR& P) {
    P.X = X;
    P.Y = Y;
}

float ToSingle(long double v) {
    // The smallest magnitude that rounds to infinity: the largest single plus
    // half a unit in its last place (a tie, which rounds to the even infinity).
    constexpr long double kOverflow = 0x1p128L - 0x1p103L;
    if (std::fabs(v) >= kOverflow) {
        return std::signbit(v) ? -std::numeric_limits<float>::infinity()
                               : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(v);  // NaN stays NaN
}

#if LDBL_MANT_DIG == 64

void ZahyotoDot(const IPaintBox& reference, int ZahyoHaba, TZahyoR P, TZahyoR& D) {
    TRect r = reference.ClientRect();
    D.X = ToSingle(static_cast<long double>(r.Right) * P.X / ZahyoHaba +
                   static_cast<long double>(reference.Width()) / 2.0L);
    r = reference.ClientRect();
    D.Y = ToSingle(static_cast<long double>(r.Bottom) * -static_cast<long double>(P.Y) /
                       ZahyoHaba +
                   static_cast<long double>(reference.Height()) / 2.0L);
}

void ZahyoRtoPoint(TZahyoR D, TPoint& Pt) {
    Pt.X = Roundoff(D.X);
    Pt.Y = Roundoff(D.Y);
}

#else

namespace {

// extent·p/ZahyoHaba + size/2 as the x87 format gives it: in double where
// that is sure, else rounded to the x87 grid step by step.
float Mapped(int extent, float p, int ZahyoHaba, int size) {
    if (const std::optional<float> f = quick_extended::MappedSingle(extent, p, ZahyoHaba, size))
        return *f;
    const long double q = extended::Div(static_cast<long double>(extent) * p, ZahyoHaba);
    return ToSingle(extended::Add(q, static_cast<long double>(size) / 2.0L));
}

}  // namespace

void ZahyotoDot(const IPaintBox& reference, int ZahyoHaba, TZahyoR P, TZahyoR& D) {
    TRect r = reference.ClientRect();
    D.X = Mapped(r.Right, P.X, ZahyoHaba, reference.Width());
    r = reference.ClientRect();
    D.Y = Mapped(r.Bottom, -P.Y, ZahyoHaba, reference.Height());
}

void ZahyoRtoPoint(TZahyoR D, TPoint& Pt) {
    Pt.X = quick_extended::RoundoffSingle(D.X);
    Pt.Y = quick_extended::RoundoffSingle(D.Y);
}

#endif

double Roundoff(long double V) {
    // Every finite input here is a single: its rounded value is exact in a
    // double. std::trunc of an infinity or NaN returns it unchanged.
    if (V >= 0) return static_cast<double>(std::trunc(V + 0.5L));
    return static_cast<double>(std::trunc(V - 0.5L));
}


PlanePoint PlaneAtPixel(const IPaintBox& reference, int ZahyoHaba, double px, double py) {
    // x = (px − W/2)·ZahyoHaba / W, y likewise upwards.
    const double w = reference.Width(), h = reference.Height(), haba = ZahyoHaba;
    const double half = haba / 2;
    const double x = (px - w / 2) * haba / w;
    const double y = -(py - h / 2) * haba / h;
    return {std::clamp(x, -half, half), std::clamp(y, -half, half)};
}
