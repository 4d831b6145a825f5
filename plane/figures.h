#pragma once
// The figures that can be placed on the source plane: the point tables of the
// triangle, the square and the cat, their loaders, and the cat's strokes.
// The cubic curve has no table; the repaint pass samples it.

#include "plane/types.h"

// The point tables in plane units. All zero until the reset loads them.
struct FigureTables {
    TZahyoR Sankaku[3]{};   // equilateral triangle, side 4, base from the origin
    TZahyoR Seihokei[4]{};  // square, side 4, centred, counter-clockwise from top right
    TZahyoR NekoKiten{};    // first and last point of the cat's head outline
    TZahyoR NekoKao[10]{};  // head outline, then the first point of the body
    TZahyoR NekoTen[31]{};  // body, whiskers, eyes, mouth, nose
};

// The triangle; its apex height 2*sqrt(3) is computed in extended precision
// on every load and stored as single.
void LoadSankaku(FigureTables& t);
void LoadSeihokei(FigureTables& t);
// The 42 constant points of the cat.
void NekoZahyo(FigureTables& t);

// One pen movement of the cat drawing. The cat is traced by walking
// kNekoStrokes in order; a step with a PenWidth other than 0 sets that width
// before it moves (only the nose does).
enum class NekoTable { Kiten, Kao, Ten };

struct NekoStep {
    bool Move;  // move-to when true, line-to otherwise
    NekoTable Table;
    int Index;
    int PenWidth;
};

inline constexpr int kNekoHanaWidth = 4;

// Head outline (closed), body outline (open), right and left whiskers, right
// and left eye, mouth, and the nose: a line of length zero at width 4.
inline constexpr NekoStep kNekoStrokes[] = {
    {true, NekoTable::Kiten, 0, 0},
    {false, NekoTable::Kao, 0, 0},
    {false, NekoTable::Kao, 1, 0},
    {false, NekoTable::Kao, 2, 0},
    {false, NekoTable::Kao, 3, 0},
    {false, NekoTable::Kao, 4, 0},
    {false, NekoTable::Kao, 5, 0},
    {false, NekoTable::Kao, 6, 0},
    {false, NekoTable::Kao, 7, 0},
    {false, NekoTable::Kao, 8, 0},
    {false, NekoTable::Kiten, 0, 0},

    {true, NekoTable::Kao, 9, 0},
    {false, NekoTable::Ten, 0, 0},
    {false, NekoTable::Ten, 1, 0},
    {false, NekoTable::Ten, 2, 0},
    {false, NekoTable::Ten, 3, 0},
    {false, NekoTable::Ten, 4, 0},
    {false, NekoTable::Ten, 5, 0},
    {false, NekoTable::Ten, 6, 0},
    {false, NekoTable::Ten, 7, 0},
    {false, NekoTable::Ten, 8, 0},
    {false, NekoTable::Ten, 9, 0},
    {false, NekoTable::Ten, 10, 0},
    {false, NekoTable::Ten, 11, 0},
    {false, NekoTable::Ten, 12, 0},
    {false, NekoTable::Ten, 13, 0},
    {false, NekoTable::Ten, 14, 0},
    {false, NekoTable::Ten, 15, 0},
    {false, NekoTable::Ten, 16, 0},

    {true, NekoTable::Ten, 17, 0},
    {false, NekoTable::Ten, 18, 0},
    {true, NekoTable::Ten, 17, 0},
    {false, NekoTable::Ten, 19, 0},

    {true, NekoTable::Ten, 20, 0},
    {false, NekoTable::Ten, 21, 0},
    {true, NekoTable::Ten, 20, 0},
    {false, NekoTable::Ten, 22, 0},

    {true, NekoTable::Ten, 23, 0},
    {false, NekoTable::Ten, 24, 0},

    {true, NekoTable::Ten, 25, 0},
    {false, NekoTable::Ten, 26, 0},

    {true, NekoTable::Ten, 27, 0},
    {false, NekoTable::Ten, 28, 0},
    {false, NekoTable::Ten, 29, 0},

    {true, NekoTable::Ten, 30, kNekoHanaWidth},
    {false, NekoTable::Ten, 30, 0},
};

// The plane point a step refers to.
TZahyoR NekoPoint(const FigureTables& t, const NekoStep& step);
