#pragma once
// The colours the views are drawn in. The screen's palette is what the
// class sees on the projector; the print palette keeps every part of the
// views apart on a black-and-white printer, where the screen's yellow and
// lime come out as faint, nearly equal greys. Both go through the same
// repaint pass: a palette is a parameter of it, never a second routine.

#include "plane/types.h"

// Orange: no grid line, figure or unit vector is drawn in it.
inline constexpr TColor clInvariantLine = 0x0080FF;
// Violet: no other part of the views uses it.
inline constexpr TColor clPlacedPoint = 0xC00080;

struct ViewPalette {
    TColor Paper = clWhite;
    TColor Grid = clSilver;  // the lines x = i and y = i of both views
    TColor Axis = clBlack;   // x = 0 and y = 0 of both views
    // The images of the lines y = l and x = l on the transformed view.
    TColor RowImages = clYellow;
    TColor ColumnImages = clLime;
    // The images' pen: on the screen the figures' width (2). Thinner, they
    // stay behind the figures on paper.
    int ImageWidth = 2;
    // The image of each line x = l drawn as dashes a quarter of a plane unit
    // long with gaps as long, so that it differs from the image of y = l by
    // its pattern as well as its grey; the dashes also show where the image
    // of each quarter unit lands.
    bool DashedColumnImages = false;
    TColor Triangle = clAqua;
    TColor Square = clOlive;
    TColor Cat = clTeal;
    TColor Curve = clFuchsia;
    TColor UnitX = clRed;  // the image of (1, 0)
    TColor UnitY = clBlue; // the image of (0, 1)
    TColor InvariantLine = clInvariantLine;
    TColor PlacedPoint = clPlacedPoint;
};

// The views as the screen shows them.
inline constexpr ViewPalette kScreenPalette{};

// For paper, by grey level (luma) from light to dark: the grid 216, the
// images of y = l 160 (solid) and of x = l 96 (dashed), both a pen of 1;
// the invariant lines 64; the figures and the unit vectors black, the curve
// 48, at the screen's widths. A grayscale print keeps each step apart.
inline constexpr ViewPalette kPrintPalette{
    .Paper = clWhite,
    .Grid = 0xD8D8D8,
    .Axis = clBlack,
    .RowImages = 0xA0A0A0,
    .ColumnImages = 0x606060,
    .ImageWidth = 1,
    .DashedColumnImages = true,
    .Triangle = clBlack,
    .Square = clBlack,
    .Cat = clBlack,
    .Curve = 0x303030,
    .UnitX = clBlack,
    .UnitY = clBlack,
    .InvariantLine = 0x404040,
    .PlacedPoint = clBlack,
};
