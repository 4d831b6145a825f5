#pragma once
// The bit pattern of a single and back, for comparisons to the bit. A copy,
// not std::bit_cast: the browser build's standard library has no bit_cast.

#include <cstdint>
#include <cstring>

inline std::uint32_t Bits(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

inline float FromBits(std::uint32_t bits) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
