#pragma once
// Where a dragged tip or point comes to rest: the nearest of a fixed set of
// plane points, each written as a keypad text that evaluates to it, so that
// whatever a pointer puts on the views is an exact entry like a typed one.
//
// The candidates:
// - the lattice of multiples of 1／2 (of 1／4 with `quarters`): «3／2», «-1»;
// - for the two unit vectors' images only, the points at 15° steps on the
//   circles of radius 1 and 2, written in the rotation form a teacher uses:
//   the red tip (Cosθ, Sinθ), the blue tip (-Sinθ, Cosθ), where θ is the red
//   arrow's angle, or the blue arrow's angle less 90°, taken in
//   (−180°, 180°]; radius 2 as «2Cosθ», «-2Sinθ». The points on the axes
//   (θ a multiple of 90°) are lattice points and keep their whole numbers.
//
// The nearest candidate wins. Where two are equally near (within 1e-9
// units) the lattice point wins over a circle point, since its text is the
// simpler; between circle points the circle of radius 1 wins, then the
// smaller |θ|, then the positive θ; between lattice points each coordinate
// rounds half away from zero. Coordinates beyond ±kSnapLimit (or not
// finite) are first brought back to that limit.

#include <string>

inline constexpr double kSnapLimit = 1.0e6;

enum class SnapKind {
    Lattice,  // multiples of 1／2 (1／4)
    Red,      // the image of (1, 0): the lattice and (Cosθ, Sinθ), radius 1 or 2
    Blue,     // the image of (0, 1): the lattice and (-Sinθ, Cosθ), radius 1 or 2
};

struct SnappedPoint {
    std::string X;  // keypad texts
    std::string Y;
    double x = 0;  // the point they stand for
    double y = 0;
    friend bool operator==(const SnappedPoint&, const SnappedPoint&) = default;
};

SnappedPoint Snap(SnapKind kind, double x, double y, bool quarters);

// The keypad text of the multiple k／d (d > 0), in lowest terms: «0», «-3»,
// «3／2», «-1／4».
std::string MultipleText(long long k, long long d);
