#pragma once
// Real to text in the shortest general form.

#include <string>

// The shortest decimal text that reads back to the same single: "0" for
// both zeros, "1", "-0.75", "0.8660254", "1e+38". Fixed or exponent notation,
// whichever is shorter (fixed on a tie), as the standard library's plain shortest form chooses.
std::string FloatToStr(float v);
