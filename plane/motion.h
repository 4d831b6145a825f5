#pragma once
// The matrix shown at time t of the animation that moves the plane from
// where it is (the identity) to where the current matrix sends it.
//
// How the plane moves depends on the sign of the determinant:
// - det > 0 (Turn): M = R(θ)·S, R a rotation and S symmetric positive
//   definite (the polar decomposition). At time t the plane is turned by tθ
//   and stretched by (1−t)E + tS, so a rotation turns at an even pace with
//   its lengths kept instead of shrinking through the middle, and the
//   determinant stays positive all the way.
// - det < 0 (Flip): M = Q·S with Q a reflection in a line L. The stretch
//   is the same as above, and Q is played as the plane turning over about L
//   like a page: the component across L is scaled by cos(πt). Halfway the
//   plane lies flat on L; no path from E to a matrix with det < 0 can avoid
//   a singular matrix, and this one makes it the mirror line.
// - det = 0, or an entry that is not finite (Straight): (1−t)E + tM.
// t = 0 gives exactly the identity and t = 1 exactly M.

#include "plane/repaint.h"

enum class MotionPath { Turn, Flip, Straight };

MotionPath MotionPathOf(const Gyoretsu& m);

// t is clamped to [0, 1].
Gyoretsu MotionFrame(const Gyoretsu& m, double t);

// The turn angle θ of the polar decomposition in (−π, π] for det > 0; for
// det < 0 the angle of the mirror line L from the x axis in (−π/2, π/2].
// 0 for a straight path.
double MotionAngle(const Gyoretsu& m);
