#pragma once
// Text operations on entry texts, counted in characters, and the two strict
// text-to-number conversions that the evaluation is built on.
//
// Entry texts are UTF-8. A character is one well-formed UTF-8 sequence (the
// byte patterns the Unicode standard allows: no overlong forms, no
// surrogates, nothing above U+10FFFF). Every byte that does not begin a
// well-formed sequence counts as one character on its own, so a stray
// continuation byte is one character and a truncated three-byte sequence
// such as E2 88 is two. Any byte string therefore has a character count, and
// "√" (U+221A) and "／" (U+FF0F) are one character each.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Number of bytes of the character that starts at byte `at` of `text`
// (1 to 4); `at` must be less than text.size().
std::size_t Utf8CharSize(std::string_view text, std::size_t at) noexcept;

// Number of characters in `text`.
std::size_t Utf8Length(std::string_view text) noexcept;

// 1-based character position of the first occurrence of `sub` in `text`
// that starts and ends on character boundaries; 0 when there is none or
// `sub` is empty.
std::size_t Utf8Pos(std::string_view sub, std::string_view text) noexcept;

// Up to `count` characters of `text` starting at character `index`
// (1-based). An index below 1 counts as 1; an index past the end, or a
// count of 0, gives the empty text. std::string_view::npos as the count
// takes the rest of the text.
std::string_view Utf8Copy(std::string_view text, std::size_t index, std::size_t count) noexcept;

// True for an optional leading "-" followed by one or more ASCII digits and
// nothing else: no "+", no spaces, no decimal point, no exponent.
bool IsSignedDigitRun(std::string_view text) noexcept;

// A signed digit run converted to the nearest extended value (ties to
// even). Fails on any other text, and on a run whose value rounds beyond
// the extended range. "-0" gives negative zero.
std::optional<long double> TextToReal(std::string_view text) noexcept;

// A signed digit run converted to a 32-bit integer. Fails on any other text
// and outside -2147483648 to 2147483647; leading zeros are allowed.
std::optional<std::int32_t> TextToInt(std::string_view text) noexcept;
