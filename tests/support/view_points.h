#pragma once
// Points a lesson file or a link may bring, on the views and off them, for
// the readers of both: the views show −10 to 10 on each axis, edges
// included, and a coordinate counts as the keypad evaluates its text.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "plane/snap.h"

struct ViewPointCase {
    const char* what;
    const char* x;  // keypad texts
    const char* y;
    int off;  // 0: on the views; 1: x is off them; 2: y is (and x is not)
};

inline const ViewPointCase kViewPointCases[] = {
    {"inside", "2", "-1／2", 0},
    {"on the right edge", "10", "3", 0},
    {"on the left edge", "-10", "-3", 0},
    {"on the top edge", "0", "10", 0},
    {"on the bottom edge", "√2", "-10", 0},
    {"on the edges as a root and a sine", "2√25", "-20Sin30", 0},
    {"just right of the view", "1000001／100000", "0", 1},
    {"just left of the view", "-1000001／100000", "0", 1},
    {"just above the view", "0", "√101", 2},
    {"just below the view", "1", "-41／4", 2},
    {"far right", "100", "0", 1},
    {"huge", "99999999999999999999", "1", 1},
    {"the least 32-bit whole number", "-2147483648", "0", 1},
    {"the least 32-bit whole number as y", "0", "-2147483648", 2},
    // A text that does not evaluate is 0, as when typed: the point is
    // shown at the origin.
    {"a division by zero, at 0", "1／0", "5", 0},
    {"beyond the single range, at 0", "5", "999999999999999999999999999999999999999", 0},
};

// The points a click on the source view puts down at its corners: the
// pointer takes a pixel place p of a view W pixels wide to (p − W/2)·20／W
// units, brought back to ±10 beyond the view, and snaps that to the lattice
// of halves, or of quarters with the fine key. The places are the view's
// first pixel and the far end of its last, at 100 % and at 200 %.
inline std::vector<std::array<std::string, 2>> CornerPointsOfThePointer() {
    std::vector<std::array<std::string, 2>> out;
    for (double w : {420.0, 840.0})
        for (bool quarters : {false, true})
            for (double px : {0.0, w - 1e-3})
                for (double py : {0.0, w - 1e-3}) {
                    auto unit = [w](double p) { return std::clamp((p - w / 2) * 20 / w, -10.0, 10.0); };
                    const SnappedPoint s = Snap(SnapKind::Lattice, unit(px), -unit(py), quarters);
                    out.push_back({s.X, s.Y});
                }
    return out;
}

// The lattice point one step beyond a corner, which the pointer never
// makes: the next point out, of halves and of quarters.
inline std::vector<std::array<std::string, 2>> BeyondTheCorners() {
    std::vector<std::array<std::string, 2>> out;
    for (double step : {0.5, 0.25})
        for (double x : {-10.0, 10.0}) {
            const SnappedPoint p = Snap(SnapKind::Lattice, x + (x < 0 ? -step : step), 0, step < 0.5);
            out.push_back({p.X, p.Y});
        }
    return out;
}
