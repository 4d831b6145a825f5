/*
 * Turns a position into the nearest of a fixed set of points, each paired with the texts that
 * denote it. Snap bounds the input, takes the lattice point as its first best, then lets the
 * circle points compete by distance. No state is kept, so the result depends on the arguments
 * alone.
 */
#include "plane/snap.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

// A rival must be nearer by more than this, so rounding noise in cos, sin and hypot cannot upset
// the order of trial.
constexpr double kTie = 1e-9;

double Bounded(double v) {
    // NaN needs its own exit: std::clamp would hand it on, and llround has no defined result for
    // it.
    if (std::isnan(v)) return 0;
    return std::clamp(v, -kSnapLimit, kSnapLimit);
}

SnappedPoint Lattice(double x, double y, bool quarters) {
    const long long d = quarters ? 4 : 2;
    // With quarters, x = 0.8 gives llround(3.2) = 3, hence the value 0.75.
    const long long kx = std::llround(x * static_cast<double>(d));
    const long long ky = std::llround(y * static_cast<double>(d));
    return {MultipleText(kx, d), MultipleText(ky, d), static_cast<double>(kx) / d,
            static_cast<double>(ky) / d};
}

// «Cos30», «2Sin-45», «-Sin30», «-2Cos150».
std::string TrigText(bool negative, int radius, bool cosine, int degrees) {
    std::string t = negative ? "-" : "";
    if (radius != 1) t += std::to_string(radius);
    t += cosine ? "Cos" : "Sin";
    t += std::to_string(degrees);
    return t;
}

}  // namespace

std::string MultipleText(long long k, long long d) {
    if (k == 0) return "0";
    // For k = -6, d = 4 the gcd is 2, which leaves -3 over 2.
    const long long g = std::gcd(k < 0 ? -k : k, d);
    k /= g;
    d /= g;
    std::string t = std::to_string(k);
    if (d != 1) t += "\uFF0F" + std::to_string(d);
    return t;
}

SnappedPoint Snap(SnapKind kind, double x, double y, bool quarters) {
    x = Bounded(x);
    y = Bounded(y);
    SnappedPoint best = Lattice(x, y, quarters);
    if (kind == SnapKind::Lattice) return best;
    double bestDistance = std::hypot(best.x - x, best.y - y);
    // θ = 15, -15, 30, -30, ..., 165, -165, 180: the order of the tie rule.
    for (int radius : {1, 2}) {
        for (int step = 1; step <= 12; ++step) {
            for (int sign : {1, -1}) {
                const int degrees = sign * 15 * step;
                if (degrees == -180) continue;  // (−180°, 180°]
                if (degrees % 90 == 0) continue;  // on an axis: a lattice point
                const double t = degrees * std::numbers::pi / 180.0;
                const double c = radius * std::cos(t), s = radius * std::sin(t);
                SnappedPoint p;
                if (kind == SnapKind::Red) {
                    p = {TrigText(false, radius, true, degrees),
                         TrigText(false, radius, false, degrees), c, s};
                } else {
                    // The red point turned by 90°. At θ = -30 and radius 1 the first text is
                    // «-Sin-30», which stands for +0.5.
                    p = {TrigText(true, radius, false, degrees),
                         TrigText(false, radius, true, degrees), -s, c};
                }
                const double distance = std::hypot(p.x - x, p.y - y);
                // Red at (0.9, 0.3) in halves: the lattice point (1, 0.5) is about 0.224 away,
                // (Cos15, Sin15) about 0.078, so the circle point takes over.
                if (distance < bestDistance - kTie) {
                    best = p;
                    bestDistance = distance;
                }
            }
        }
    }
    return best;
}
