#pragma once
#include <string>

#include "plane/figures.h"

// The state of one window: the scale, the parameters, the entry state and
// the figure tables.
// All zero (false, empty) until the activation reset gives them their values.
struct VarnokState {
    int ZahyoHaba = 0;

    float KeisuA = 0, KeisuB = 0, KeisuC = 0, KeisuD = 0;
    float Seibun11 = 0, Seibun12 = 0, Seibun21 = 0, Seibun22 = 0;

    int TaisyoNo = 0;
    bool InpSinki = false;
    bool InpChu = false;
    std::string InpKey;

    // Sankaku, Seihokei, NekoKiten, NekoKao, NekoTen.
    FigureTables Buhin;
};
