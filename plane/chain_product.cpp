#include "plane/chain_product.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "entry/extended.h"
#include "plane/mapping.h"
#include "plane/motion.h"

namespace {

using extended::Add;
using extended::Mul;

// A matrix of extended values, not yet rounded.
using Wide = std::array<long double, 4>;

Wide Widen(const Gyoretsu& m) { return {m.Seibun11, m.Seibun12, m.Seibun21, m.Seibun22}; }

// x·y. With y made of singles the products are exact in the extended format.
Wide Times(const Wide& x, const Wide& y) {
    return {Add(Mul(x[0], y[0]), Mul(x[1], y[2])), Add(Mul(x[0], y[1]), Mul(x[1], y[3])),
            Add(Mul(x[2], y[0]), Mul(x[3], y[2])), Add(Mul(x[2], y[1]), Mul(x[3], y[3]))};
}

}  // namespace

Gyoretsu ProductOfSteps(std::span<const Gyoretsu> steps) {
    if (steps.empty()) return {1, 0, 0, 1};
    if (steps.size() == 1) return steps.front();
    // The later step on the left; only the whole product is rounded.
    Wide p = Widen(steps.front());
    for (std::size_t i = 1; i < steps.size(); ++i) p = Times(Widen(steps[i]), p);
    return {ToSingle(p[0]), ToSingle(p[1]), ToSingle(p[2]), ToSingle(p[3])};
}

namespace {

// The step's own frame at t of its leg. The end of a leg forwards is the step
// itself, as a single matrix's last frame is the matrix.
Gyoretsu StepFrame(const MotionLeg& leg, double t) {
    return !leg.Backwards && t >= 1 ? leg.Step : MotionFrame(leg.Step, leg.Backwards ? 1 - t : t);
}

// Where the step's frame is the whole step: the end forwards, the start
// backwards (MotionFrame gives the matrix itself at 1).
bool AtWholeStep(const MotionLeg& leg, double t) { return leg.Backwards ? t <= 0 : t >= 1; }

bool Invertible(const Gyoretsu& m) {
    const long double det = Add(Mul(m.Seibun11, m.Seibun22), -Mul(m.Seibun12, m.Seibun21));
    return det != 0 && std::isfinite(det);
}

// The inverse of the steps applied in turn, first first, in extended
// precision and not rounded; the identity for no step.
Wide InverseOfSteps(std::span<const Gyoretsu> steps) {
    Wide p{1, 0, 0, 1};
    for (const Gyoretsu& s : steps) p = Times(Widen(s), p);
    const long double det = Add(Mul(p[0], p[3]), -Mul(p[1], p[2]));
    return {extended::Div(p[3], det), extended::Div(-p[1], det), extended::Div(-p[2], det),
            extended::Div(p[0], det)};
}

Gyoretsu Rounded(const Wide& p) { return {ToSingle(p[0]), ToSingle(p[1]), ToSingle(p[2]), ToSingle(p[3])}; }

}  // namespace

Gyoretsu LegFrame(const MotionLeg& leg, double t) {
    const Gyoretsu frame = StepFrame(leg, t);
    if (leg.Before.empty()) return frame;
    std::vector<Gyoretsu> steps = leg.Before;
    steps.push_back(frame);
    return ProductOfSteps(steps);
}

Gyoretsu LegPointFrame(const MotionLeg& leg, double t) {
    if (leg.PointsWait) return {1, 0, 0, 1};
    if (leg.ToSource.empty()) return StepFrame(leg, t);
    // The whole step cancels its own inverse: the matrix is then that of the
    // steps after it alone, as the neighbouring leg has it at its identity
    // frame.
    if (AtWholeStep(leg, t)) return Rounded(InverseOfSteps(std::span(leg.ToSource).subspan(1)));
    return Rounded(Times(Widen(StepFrame(leg, t)), InverseOfSteps(leg.ToSource)));
}

std::vector<MotionLeg> ChainLegs(std::span<const Gyoretsu> steps, bool backwards) {
    std::vector<MotionLeg> legs;
    const std::span<const Gyoretsu> earlier = steps.first(steps.empty() ? 0 : steps.size() - 1);
    const bool wait = !std::all_of(earlier.begin(), earlier.end(), Invertible);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        MotionLeg leg;
        leg.Before.assign(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(i));
        leg.Step = steps[i];
        leg.Backwards = backwards;
        if (i < earlier.size()) {
            leg.ToSource.assign(earlier.begin() + static_cast<std::ptrdiff_t>(i), earlier.end());
            leg.PointsWait = wait;
        }
        legs.push_back(std::move(leg));
    }
    if (backwards) std::reverse(legs.begin(), legs.end());
    return legs;
}

void DrawChainViews(IPaintBox& PaintBox1, IPaintBox& PaintBox2, int ZahyoHaba,
                    const Gyoretsu& before, const Gyoretsu& m, const FigureTables& t,
                    const BuhinChecked& checked, float a, float b, float c, float d,
                    std::span<const InvariantDirection> invariant, const ViewPalette& palette) {
    DrawTransformedHalf(PaintBox1, PaintBox1, ZahyoHaba, before, t, checked, a, b, c, d, invariant,
                        palette);
    DrawTransformedHalf(PaintBox1, PaintBox2, ZahyoHaba, m, t, checked, a, b, c, d, invariant,
                        palette);
}
