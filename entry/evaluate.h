#pragma once
// Evaluation of an entry text as built on the keypad: whole numbers, "／"
// fractions, "√" roots with whole coefficients, and multiples of the sine or
// cosine of an angle in degrees («-2», «3／4», «2√3／√5», «2Sin30»).

#include <string_view>

// The value of a UTF-8 entry text, as a single. Every text that does not
// evaluate (a piece that does not convert, a square root of a negative
// number, a division by zero, a value beyond the single range) gives 0.
// Never throws, never returns an infinity or NaN, and takes time linear in
// the length of the text.
float AtaiHyoka(std::string_view text) noexcept;
