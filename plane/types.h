#pragma once
// The value types shared by the plane views and the toolkit: colours, plane
// points, pixel points, rectangles. No toolkit include here.

#include <cstdint>

// Colour value 0x00BBGGRR, as the desktop colour constants are written.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;

// A point in plane units, or a fractional pixel position: two singles.
struct TZahyoR {
    float X;
    float Y;
};

// A pixel point, from the top left corner of a view, y downwards.
// Coordinates are whole numbers, rounded half away from zero. They are held
// in doubles rather than 32-bit integers so that a point far off the view
// (extreme matrix entries or coefficients) keeps its exact position and the
// canvas can still clip the segment on its true line; every single-precision
// value is exactly representable. A non-finite coordinate marks a point that
// has no position at all (its plane value overflowed).
struct TPoint {
    double X;
    double Y;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left;
    int Top;
    int Right;
    int Bottom;
};
