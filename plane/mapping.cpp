#include "plane/mapping.h"

#include <cmath>
#include <limits>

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

void ZahyotoDot(const IPaintBox& reference, int ZahyoHaba, TZahyoR P, TZahyoR& D) {
    TRect r = reference.ClientRect();
    D.X = ToSingle(static_cast<long double>(r.Right) * P.X / ZahyoHaba +
                   static_cast<long double>(reference.Width()) / 2.0L);
    r = reference.ClientRect();
    D.Y = ToSingle(static_cast<long double>(r.Bottom) * -static_cast<long double>(P.Y) /
                       ZahyoHaba +
                   static_cast<long double>(reference.Height()) / 2.0L);
}

double Roundoff(long double V) {
    // Every finite input here is a single: its rounded value is exact in a
    // double. std::trunc of an infinity or NaN returns it unchanged.
    if (V >= 0) return static_cast<double>(std::trunc(V + 0.5L));
    return static_cast<double>(std::trunc(V - 0.5L));
}

void ZahyoRtoPoint(TZahyoR D, TPoint& Pt) {
    Pt.X = Roundoff(D.X);
    Pt.Y = Roundoff(D.Y);
}
