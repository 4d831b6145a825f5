/*
 * Fills the figures' point tables from constants and looks up the cat's points by stroke. Each
 * loader passes its coordinates to ZahyoR together with the entry to fill, and touches only its
 * own figure's entries. NekoPoint reads what NekoZahyo loaded, so that loader has to run first on
 * the same tables.
 */
#include "plane/figures.h"

#include <cmath>

#include "plane/mapping.h"

void LoadSankaku(FigureTables& t) {
    ZahyoR(0, 0, t.Sankaku[0]);
    ZahyoR(4, 0, t.Sankaku[1]);
    // The L suffixes select the long double square root; (2, 3.4641) lies 4 from both base
    // corners.
    ZahyoR(2, ToSingle(std::sqrt(3.0L) * 2.0L), t.Sankaku[2]);
}

void LoadSeihokei(FigureTables& t) {
    ZahyoR(2, 2, t.Seihokei[0]);
    ZahyoR(-2, 2, t.Seihokei[1]);
    ZahyoR(-2, -2, t.Seihokei[2]);
    ZahyoR(2, -2, t.Seihokei[3]);
}

void NekoZahyo(FigureTables& t) {
    ZahyoR(1, 0.5f, t.NekoKiten);

    static constexpr TZahyoR kKao[10] = {
        {1.5f, 0},     {2, 0},     {2.5f, 0.5f}, {2.5f, 1}, {2.25f, 1.5f},
        {2, 1},        {1.5f, 1},  {1.25f, 1.5f}, {1, 1},   {1.75f, 0},
    };
    // The strokes refer to these points by position, so their order is fixed: 0 to 16 continue the
    // body from kKao[9], and 30 is the nose.
    static constexpr TZahyoR kTen[31] = {
        {1.5f, -0.5f},    {0.75f, -0.5f},  {0.75f, -1},     {1, -1.25f},     {0.75f, -1.25f},
        {0, -0.5f},       {-1, -0.25f},    {-1.5f, -0.75f}, {-1.25f, -1.5f}, {-1.5f, -1.5f},
        {-1.75f, -1},     {-1.5f, 0},      {-2.5f, -0.25f}, {-1.75f, 0.25f}, {-1.25f, 1},
        {0, 1.25f},       {1, 0.75f},      {2, 0.5f},       {3, 0.5f},       {3, 0.25f},
        {1.5f, 0.5f},     {0.5f, 0.75f},   {0.5f, 0.5f},    {2.25f, 1},      {2, 0.75f},
        {1.5f, 0.75f},    {1.25f, 1},      {2, 0.375f},     {1.75f, 0.25f},  {1.5f, 0.375f},
        {1.75f, 0.625f},
    };
    for (int i = 0; i < 10; ++i) ZahyoR(kKao[i].X, kKao[i].Y, t.NekoKao[i]);
    for (int i = 0; i < 31; ++i) ZahyoR(kTen[i].X, kTen[i].Y, t.NekoTen[i]);
}

// Index is not checked: it must be 0 to 9 for Kao and 0 to 30 for Ten, and is ignored for Kiten.
TZahyoR NekoPoint(const FigureTables& t, const NekoStep& step) {
    switch (step.Table) {
        case NekoTable::Kiten:
            return t.NekoKiten;
        case NekoTable::Kao:
            return t.NekoKao[step.Index];
        case NekoTable::Ten:
            break;
    }
    return t.NekoTen[step.Index];
}
