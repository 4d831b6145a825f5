#pragma once
// A chain of transformations as the views draw it: the product of its steps'
// stored singles, and the motion that plays the steps one after the other.
//
// The product is taken in extended precision from the singles and rounded to
// single once per entry, so a chain whose product the keypad can type draws
// that matrix's own picture (a rotation by 30° after one by 60° is the
// rotation by 90°, to the bit).

#include <span>
#include <vector>

#include "plane/repaint.h"

// The matrix of the steps applied in turn, the first applied first: for
// steps A, B it is BA, for A, B, C it is CBA. The identity for no step.
Gyoretsu ProductOfSteps(std::span<const Gyoretsu> steps);

// One step of a chain played as motion: the plane as the steps before it left
// it, moved by the step as the motion of a single matrix moves it (or back).
struct MotionLeg {
    std::vector<Gyoretsu> Before;  // the steps already applied, first first
    Gyoretsu Step{1, 0, 0, 1};
    bool Backwards = false;  // from the step to the identity
    // The points put down on the source view belong to the plane as the
    // steps before the last leave it. In the leg of such an earlier step:
    // the steps from this one up to the last, not included, first first;
    // their inverse takes a point of the source view back to the plane
    // before this step. Empty in the last step's leg.
    std::vector<Gyoretsu> ToSource;
    // A step before the last maps the plane onto a line or a point, so a
    // point of the source view has in general no place in the plane before
    // it: the points wait where the source view has them until the last
    // step's leg carries them.
    bool PointsWait = false;
};

// The matrix shown at time t in [0, 1] of a leg: the product of Before and
// the frame of Step at t (at 1 − t backwards). With nothing before it this
// is exactly MotionFrame(Step, t).
Gyoretsu LegFrame(const MotionLeg& leg, double t);

// The matrix that takes a point of the source view to where the frame at t
// of a leg shows it, so that the points ride on the moving plane: in the
// last step's leg the frame of that step alone (without a chain exactly
// LegFrame, and the step itself at its end); in an earlier step's leg the
// frame after the inverse of ToSource, starting where the plane before the
// step holds the point. Where one leg ends and the next begins the two
// matrices are the same to the bit. The identity while the points wait.
Gyoretsu LegPointFrame(const MotionLeg& leg, double t);

// The legs that play the steps one after the other, from the identity to
// their product; backwards, from the product to the identity, the last step
// first. One leg for one step.
std::vector<MotionLeg> ChainLegs(std::span<const Gyoretsu> steps, bool backwards);

// The repaint pass of a chain, after the grid of both views: the source view
// shows the plane as the earlier steps leave it (`before`, their product),
// the transformed view the plane after all steps (`m`), each drawn by the
// transformed half of the pass, so the source view is pixel for pixel the
// transformed view of `before` alone.
void DrawChainViews(IPaintBox& PaintBox1, IPaintBox& PaintBox2, int ZahyoHaba,
                    const Gyoretsu& before, const Gyoretsu& m, const FigureTables& t,
                    const BuhinChecked& checked, float a, float b, float c, float d,
                    std::span<const InvariantDirection> invariant = {},
                    const ViewPalette& palette = kScreenPalette);
