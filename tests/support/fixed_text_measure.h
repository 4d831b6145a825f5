#pragma once
// A measure of fixed proportions, so that the layout's geometry is exact in
// tests: every character of the serif advances half the size, every one of
// the Mincho face the whole size; the ascent is 4/5 and the descent 1/5 of
// the size in both faces (sizes in tests are multiples of 5 or 10 where
// that matters).
#include <string_view>

#include "plane/canvas.h"

class FixedTextMeasure final : public ITextMeasure {
public:
    TextExtent Measure(std::string_view utf8, const TextStyle& style) const override {
        ++calls;
        return {Characters(utf8) * style.Size * (style.Face == TTextFace::Mincho ? 1.0 : 0.5),
                style.Size * 0.8, style.Size * 0.2};
    }
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    static double Characters(std::string_view utf8) {
        double n = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) ++n;
        return n;
    }
    mutable int calls = 0;
};
