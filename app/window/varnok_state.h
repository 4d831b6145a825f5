#pragma once
#include "plane/figures.h"

// What the window keeps beside the board: the views' scale and the figure
// tables. All zero (empty) until the activation reset gives them their values.
struct VarnokState {
    int ZahyoHaba = 0;

    // Sankaku, Seihokei, NekoKiten, NekoKao, NekoTen.
    FigureTables Buhin;
};
