#include "entry/floattext.h"

#include <charconv>

std::string FloatToStr(float v) {
    if (v == 0) return "0";  // also for -0, which would print as "-0"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}
