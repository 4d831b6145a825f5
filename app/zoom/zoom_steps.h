#pragma once
// The window's zoom steps, and the reading of a zoom given as text (the
// --zoom option). No Qt here: the command line is read before Qt starts.
#include <algorithm>
#include <array>
#include <string>

inline constexpr std::array<int, 5> kZoomSteps{100, 125, 150, 175, 200};

inline bool IsZoomStep(int percent) {
    return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end();
}

// The step after (direction 1) or before (-1) percent, staying at the ends;
// a value that is no step goes to the nearest step that way.
inline int ZoomStepFrom(int percent, int direction) {
    if (direction > 0) {
        for (int s : kZoomSteps)
            if (s > percent) return s;
        return kZoomSteps.back();
    }
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < percent) return *it;
    return kZoomSteps.front();
}

// "150" or "150%": sets percent and returns "", or returns why the text is
// no step (one line) and leaves percent alone.
inline std::string ReadZoomText(const std::string& text, int& percent) {
    std::string digits = text;
    if (!digits.empty() && digits.back() == '%') digits.pop_back();
    int value = 0;
    // Four digits at most: every step fits, and the sum cannot overflow.
    bool ok = !digits.empty() && digits.size() <= 4;
    for (std::size_t i = 0; ok && i < digits.size(); ++i) {
        const char c = digits[i];
        ok = c >= '0' && c <= '9';
        value = value * 10 + (c - '0');
    }
    if (!ok || !IsZoomStep(value)) {
        std::string steps;
        for (int s : kZoomSteps) steps += (steps.empty() ? "" : ", ") + std::to_string(s);
        return "the zoom must be one of " + steps + " (per cent), not \"" + text.substr(0, 40) +
               "\"";
    }
    percent = value;
    return {};
}
