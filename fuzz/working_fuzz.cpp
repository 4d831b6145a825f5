// Eight entry texts, one a line, as for the facts' target (a, b, c, d of the
// curve, then the matrix entries 11, 12, 21, 22; missing lines are "0"), so
// that the same seeds serve both. From them every kind of working: the
// images of the points (a, b) and (c, d) and of the unit vectors, the
// product of the chains A→B and A→B→A (B the curve's four texts read as a
// matrix), the inverse, the curve's image and the eigenvalues. None throws,
// each ends in the fact the program gives for the same texts (as
// tests/working_test.cpp compares them), every node's plain text is one
// line and its MathML is well formed, and the facts with any one working
// keep the facts' own time budget.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/eight_texts.h"
#include "algebra/chain_facts.h"
#include "algebra/math_text.h"
#include "algebra/point_images.h"
#include "algebra/transform_facts.h"
#include "algebra/working.h"

namespace {

using Texts = std::array<std::string, 4>;
using Clock = std::chrono::steady_clock;

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "working_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string MatrixText(const Texts& m) { return "(" + m[0] + ", " + m[1] + "; " + m[2] + ", " + m[3] + ")"; }

// The image of a point as PointImageText writes it, after «→ P′».
std::string ImageOfPoint(const std::string& name, const std::array<std::string, 2>& point, const Texts& m) {
    const std::string text = PointImageText(name, point, m);
    const std::string arrow = "→ " + name + "′";
    const std::size_t at = text.find(arrow);
    return at == std::string::npos ? text : text.substr(at + arrow.size());
}

std::string PointAnswer(const Texts& m, const std::array<std::string, 2>& p, const std::string& name) {
    return "よって、移る点は　" + name + (name.empty() ? "" : "′") + ImageOfPoint(name, p, m);
}

bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

// Every element closed in order and nothing but text between the tags;
// mfrac and msup of two children, msqrt of one. False with `why` set.
bool ReadElement(std::string_view s, std::size_t& at, std::string& why) {
    if (s.substr(at, 1) != "<") return why = "no element", false;
    const std::size_t close = s.find('>', at);
    if (close == std::string_view::npos) return why = "an open tag", false;
    const std::string_view open = s.substr(at + 1, close - at - 1);
    const std::string_view name = open.substr(0, open.find(' '));
    at = close + 1;
    std::size_t children = 0;
    while (at < s.size()) {
        if (s.substr(at, 2) == "</") {
            const std::size_t end = s.find('>', at);
            if (end == std::string_view::npos || s.substr(at + 2, end - at - 2) != name)
                return why = "closed out of order: " + std::string(name), false;
            at = end + 1;
            if ((name == "mfrac" || name == "msup") && children != 2)
                return why = std::string(name) + " of " + std::to_string(children) + " children", false;
            return true;
        }
        if (s[at] == '<') {
            if (!ReadElement(s, at, why)) return false;
            ++children;
        } else {
            if (s[at] == '>') return why = "a stray >", false;
            ++at;
        }
    }
    return why = "never closed: " + std::string(name), false;
}

void CheckNode(const math::Node& node) {
    const std::string plain = math::PlainText(node);
    if (plain.find('\n') != std::string::npos) Fail("plain text on two lines", plain);
    if (!ValidUtf8(plain)) Fail("plain text not UTF-8", plain);
    const std::string markup = math::MathML(node);
    if (!ValidUtf8(markup)) Fail("MathML not UTF-8", markup);
    std::size_t at = 0;
    std::string why;
    if (!ReadElement(markup, at, why) || at != markup.size()) Fail(("MathML: " + why).c_str(), markup);
}

void CheckNodes(const std::vector<WorkingStep>& steps) {
    for (const WorkingStep& s : steps) {
        CheckNode(s.before);
        CheckNode(s.after);
        if (!ValidUtf8(s.rule)) Fail("rule not UTF-8", s.rule);
        CheckNodes(s.substeps);
    }
}

// The working's lines, its nodes checked; fails on an empty working, whose
// last line would be its title.
std::vector<std::string> Checked(const Working& w, const char* kind) {
    if (w.steps.empty()) Fail("no steps", kind);
    CheckNodes(w.steps);
    std::vector<std::string> lines = LinesOf(PlainText(w));
    if (lines.size() < 2) Fail("one line", kind);
    return lines;
}

void Expect(const std::string& got, const std::string& fact, const char* kind, const std::string& label) {
    if (got != fact) Fail(kind, label + "\n  working: " + got + "\n  fact:    " + fact);
}

// What each working takes, and the most of them.
struct Times {
    Clock::duration facts{}, most{};
    template <class F>
    auto Time(F f) {
        const auto begin = Clock::now();
        auto result = f();
        most = std::max(most, Clock::now() - begin);
        return result;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const EightTexts read = ReadEightTexts(std::string_view(reinterpret_cast<const char*>(data), size));
    const Texts curve = read.curve;
    const Texts m = read.matrix;
    const std::string label = MatrixText(m) + " " + MatrixText(curve);

    Times t;
    const auto begin = Clock::now();
    const TransformFacts facts = ComputeTransformFacts(curve, m);
    t.facts = Clock::now() - begin;

    try {
        const std::array<std::string, 2> p = {curve[0], curve[1]}, q = {curve[2], curve[3]};
        Expect(Checked(t.Time([&] { return PointImageWorking(m, p, "P"); }), "point").back(),
               PointAnswer(m, p, "P"), "point P", label);
        Expect(Checked(t.Time([&] { return PointImageWorking(m, q, ""); }), "point").back(),
               PointAnswer(m, q, ""), "unnamed point", label);

        // Both tips, each the last line of its own group.
        const std::vector<std::string> tips = Checked(t.Time([&] { return UnitVectorWorking(m); }), "unit vectors");
        Expect(tips.back(), "  " + PointAnswer(m, {"0", "1"}, ""), "unit vector (0, 1)", label);
        const std::string first = "  " + PointAnswer(m, {"1", "0"}, "");
        if (std::find(tips.begin(), tips.end(), first) == tips.end()) Fail("unit vector (1, 0)", label + ": " + first);

        for (const std::vector<Texts>& chain : {std::vector<Texts>{m, curve}, std::vector<Texts>{m, curve, m}}) {
            const ChainFacts f = ComputeChainFacts({"0", "0", "0", "0"}, chain);
            Expect(Checked(t.Time([&] { return ProductWorking(chain); }), "product").back(),
                   "したがって　" + f.ProductName + " = " + f.Product, "product", label);
        }

        Expect(Checked(t.Time([&] { return InverseWorking(m); }), "inverse").back(),
               facts.Inverse ? "よって　A^(-1) = " + MatrixText(*facts.Inverse) : "よって　逆行列はない", "inverse",
               label);

        // The image stands on its own after the words.
        const std::string image = Checked(t.Time([&] { return CurveImageWorking(curve, m); }), "curve").back();
        const std::string& fact = facts.CurveImage;
        if (image.size() < fact.size() + 3 || image.substr(image.size() - fact.size()) != fact ||
            image.substr(image.size() - fact.size() - 3, 3) != "　") {
            Fail("curve", label + "\n  working: " + image + "\n  fact:    " + fact);
        }

        const std::vector<std::string> eigen = Checked(t.Time([&] { return EigenWorking(m); }), "eigen");
        Expect(eigen.back(), "よって、原点を通る不変直線は　" + facts.InvariantLinesText, "invariant lines", label);
        const std::string values =
            "よって　λ=" + (facts.ComplexEigenvalues.empty() ? facts.Eigenvalues : facts.ComplexEigenvalues);
        if (std::find(eigen.begin(), eigen.end(), values) == eigen.end()) Fail("eigenvalues", label + ": " + values);
    } catch (const std::exception& e) {
        Fail("threw", label + ": " + e.what());
    } catch (...) {
        Fail("threw", label);
    }

    // The window shows the facts and one working after every commit: the
    // two together within the facts' bound (six budgets of 5 ms, slowed
    // down by the sanitizers and the coverage counters, as the facts'
    // target has it).
    const auto took = t.facts + t.most;
    if (took > std::chrono::milliseconds(1000)) {
        Fail("time budget", label + ": facts " + std::to_string(t.facts.count() / 1000000) + " ms, working " +
                                std::to_string(t.most.count() / 1000000) + " ms");
    }
    return 0;
}
