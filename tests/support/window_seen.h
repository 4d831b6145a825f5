#pragma once
// What a person sees of the window and what it holds: every label the entry
// writes (values, matrix display, equation), the eight parameters to the bit,
// the entry state, the highlighted target, the figure boxes and both views'
// pixels. Two windows that give equal snapshots cannot be told apart.
#include <QImage>
#include <array>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "app/toolkit/checkbox.h"
#include "app/toolkit/label.h"
#include "app/toolkit/speedbutton.h"
#include "app/window/varnok_form.h"

struct WindowSeen {
    std::vector<std::string> labels;  // 8 values, 4 mirrors, the equation, the facts
    std::array<std::uint32_t, 8> parameters{};
    int target = 0;
    bool fresh = false, typing = false;
    std::vector<bool> down;  // the eight target buttons
    std::array<bool, 5> boxes{};  // the four figures, the invariant lines
    QImage left, right;

    bool operator==(const WindowSeen& o) const {
        return labels == o.labels && parameters == o.parameters && target == o.target &&
               fresh == o.fresh && typing == o.typing && down == o.down && boxes == o.boxes &&
               left == o.left && right == o.right;
    }
};

inline WindowSeen SeeWindow(TVarnok_Form& f) {
    WindowSeen s;
    for (const auto& t : f.Taisyo) s.labels.push_back(t.Value->Text());
    for (int i = 4; i < 8; ++i) s.labels.push_back(f.Taisyo[i].Mirror->Text());
    s.labels.push_back(f.LblSiki->Text());
    s.labels.push_back(f.FactsText);
    for (int i = 0; i < 8; ++i) {
        const float v = f.Board().*(f.Taisyo[i].Parameter);
        std::memcpy(&s.parameters[i], &v, sizeof v);
        s.down.push_back(f.Taisyo[i].Button->Down() && f.Taisyo[i].Button->FontColor() == clRed);
    }
    s.target = f.Board().TaisyoNo;
    s.fresh = f.Board().InpSinki;
    s.typing = f.Board().InpChu;
    s.boxes = {f.CBxBuhin1->Checked(), f.CBxBuhin2->Checked(), f.CBxBuhin3->Checked(),
               f.CBxBuhin4->Checked(), f.CBxInvariant->Checked()};
    s.left = f.PaintBox1->Image().copy();
    s.right = f.PaintBox2->Image().copy();
    return s;
}

// Failure messages show the texts and the state, not the pixels.
inline void PrintTo(const WindowSeen& s, std::ostream* os) {
    *os << "{";
    for (const std::string& l : s.labels) *os << '"' << l << "\" ";
    *os << "target " << s.target << (s.fresh ? " fresh" : "") << (s.typing ? " typing" : "") << "}";
}
