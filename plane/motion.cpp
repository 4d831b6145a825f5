#include "plane/motion.h"

#include <cmath>
#include <numbers>

#include "plane/mapping.h"

namespace {

using Real = long double;

struct M2 {
    Real a, b, c, d;  // (a b; c d)
};

M2 Mul(const M2& x, const M2& y) {
    return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c,
            x.c * y.b + x.d * y.d};
}

M2 Rotation(Real angle) {
    const Real c = std::cos(angle), s = std::sin(angle);
    return {c, -s, s, c};
}

bool AllFinite(const Gyoretsu& m) {
    return std::isfinite(m.Seibun11) && std::isfinite(m.Seibun12) && std::isfinite(m.Seibun21) &&
           std::isfinite(m.Seibun22);
}

// Products of two singles are exact in extended precision, so the sign of
// the determinant is right even when it is tiny.
Real Det(const Gyoretsu& m) {
    return static_cast<Real>(m.Seibun11) * m.Seibun22 - static_cast<Real>(m.Seibun12) * m.Seibun21;
}

// The symmetric factor S = R(θ)ᵀ·X of a matrix X with det X > 0, where θ is
// the angle of its rotation factor; the off-diagonal entries are equal up to
// rounding and are averaged.
M2 Stretch(const M2& x, Real theta) {
    const M2 s = Mul(Rotation(-theta), x);
    const Real off = (s.b + s.c) / 2;
    return {s.a, off, off, s.d};
}

// (1−t)E + tS.
M2 Towards(const M2& s, Real t) { return {1 - t + t * s.a, t * s.b, t * s.c, 1 - t + t * s.d}; }

Gyoretsu ToGyoretsu(const M2& x) {
    return {ToSingle(x.a), ToSingle(x.b), ToSingle(x.c), ToSingle(x.d)};
}

}  // namespace

MotionPath MotionPathOf(const Gyoretsu& m) {
    if (!AllFinite(m)) return MotionPath::Straight;
    const Real det = Det(m);
    if (det > 0) return MotionPath::Turn;
    if (det < 0) return MotionPath::Flip;
    return MotionPath::Straight;
}

double MotionAngle(const Gyoretsu& m) {
    const Real a = m.Seibun11, b = m.Seibun12, c = m.Seibun21, d = m.Seibun22;
    switch (MotionPathOf(m)) {
        case MotionPath::Turn:
            // (a + d, c − b) is never (0, 0) when det > 0.
            return static_cast<double>(std::atan2(c - b, a + d));
        case MotionPath::Flip: {
            // J·M with J = diag(1, −1) has det > 0; its rotation angle θ' gives
            // the reflection Q = J·R(θ') in the line at angle −θ'/2.
            const Real thetaJ = std::atan2(-c - b, a - d);
            Real phi = -thetaJ / 2;
            if (phi <= -std::numbers::pi_v<Real> / 2) phi += std::numbers::pi_v<Real>;
            return static_cast<double>(phi);
        }
        case MotionPath::Straight:
            break;
    }
    return 0;
}

Gyoretsu MotionFrame(const Gyoretsu& m, double tIn) {
    if (!(tIn > 0)) return {1, 0, 0, 1};  // also for NaN
    if (tIn >= 1) return m;
    const Real t = tIn;
    const M2 x{m.Seibun11, m.Seibun12, m.Seibun21, m.Seibun22};
    switch (MotionPathOf(m)) {
        case MotionPath::Turn: {
            const Real theta = MotionAngle(m);
            return ToGyoretsu(Mul(Rotation(t * theta), Towards(Stretch(x, theta), t)));
        }
        case MotionPath::Flip: {
            const Real phi = MotionAngle(m);
            // The reflection in the line at angle φ and the stretch it leaves:
            // Q = (cos 2φ  sin 2φ; sin 2φ  −cos 2φ), S = Q·M (Q is its own inverse).
            const M2 q{std::cos(2 * phi), std::sin(2 * phi), std::sin(2 * phi), -std::cos(2 * phi)};
            M2 s = Mul(q, x);
            const Real off = (s.b + s.c) / 2;
            s.b = s.c = off;
            // Turning over about L: E − (1 − cos πt)·n·nᵀ with n the unit normal of L.
            const Real nx = -std::sin(phi), ny = std::cos(phi);
            const Real k = 1 - std::cos(std::numbers::pi_v<Real> * t);
            const M2 flip{1 - k * nx * nx, -k * nx * ny, -k * nx * ny, 1 - k * ny * ny};
            return ToGyoretsu(Mul(flip, Towards(s, t)));
        }
        case MotionPath::Straight:
            break;
    }
    return ToGyoretsu({1 - t + t * x.a, t * x.b, t * x.c, 1 - t + t * x.d});
}
