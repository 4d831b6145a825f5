#pragma once
// The input of the facts' and the working's targets: up to eight lines, the
// curve's a, b, c, d and the matrix's entries row by row, each a keypad
// text; a missing line is "0".
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

struct EightTexts {
    std::array<std::string, 4> curve;
    std::array<std::string, 4> matrix;
};

inline EightTexts ReadEightTexts(std::string_view input) {
    std::array<std::string, 8> texts;
    texts.fill("0");
    std::size_t start = 0;
    for (std::size_t i = 0; i < 8 && start <= input.size(); ++i) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        texts[i] = std::string(input.substr(start, end - start));
        start = end + 1;
    }
    return {{texts[0], texts[1], texts[2], texts[3]}, {texts[4], texts[5], texts[6], texts[7]}};
}
