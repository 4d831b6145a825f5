#pragma once
#include <string>

// The state of one window: the scale, the parameters and the entry state.
// All zero (false, empty) until the activation reset gives them their values.
struct VarnokState {
    int ZahyoHaba = 0;

    float KeisuA = 0, KeisuB = 0, KeisuC = 0, KeisuD = 0;
    float Seibun11 = 0, Seibun12 = 0, Seibun21 = 0, Seibun22 = 0;

    int TaisyoNo = 0;
    bool InpSinki = false;
    bool InpChu = false;
    std::string InpKey;
};
