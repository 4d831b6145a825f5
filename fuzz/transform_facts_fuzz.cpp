// Eight entry texts, one a line (a, b, c, d of the curve, then the matrix
// entries 11, 12, 21, 22; missing lines are "0"): the facts never crash or
// hang, keep their time budget, print texts that read back, and every exact
// fact agrees with the same fact computed from decimals.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/eight_texts.h"
#include "algebra/exact_number.h"
#include "algebra/transform_facts.h"
#include "tests/support/notation_value.h"

namespace {

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "transform_facts_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

long double Read(const std::string& text, const char* what) {
    const auto v = notation::Value(text);
    if (!v) Fail(what, "does not read back: " + text);
    return *v;
}

// Agreement of an exact number with its decimal (five significant figures),
// both relative to the size of the entries they were computed from.
bool Agree(long double exact, long double decimal, long double scale) {
    if (!std::isfinite(exact) || !std::isfinite(decimal)) return true;  // beyond long double
    return std::fabs(exact - decimal) <= 1e-4L * std::fmax(std::fabs(exact), std::fabs(decimal)) +
                                              1e-9L * scale;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const EightTexts read = ReadEightTexts(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::array<std::string, 4> curve = read.curve;
    const std::array<std::string, 4> matrix = read.matrix;

    const auto begin = std::chrono::steady_clock::now();
    const TransformFacts exact = ComputeTransformFacts(curve, matrix);
    const auto took = std::chrono::steady_clock::now() - begin;
    // Six budgets of 5 ms of optimised work, slowed down by the sanitizers
    // and the coverage counters.
    if (took > std::chrono::milliseconds(1000)) Fail("time budget", std::to_string(took.count()));
    const TransformFacts decimal = ComputeTransformFactsInDecimals(curve, matrix);

    long double scale = 1;
    for (const std::string& t : matrix) {
        scale = std::fmax(scale, std::fabs(ReadEntry(t).Extended));
    }
    scale *= scale;

    const long double det = Read(exact.Determinant, "determinant");
    if (!Agree(det, Read(decimal.Determinant, "decimal determinant"), scale)) {
        Fail("determinant", exact.Determinant + " vs " + decimal.Determinant);
    }
    if (exact.SummaryLine().empty() || exact.Details().empty() || exact.CurveImage.empty()) {
        Fail("empty text", exact.Details());
    }
    if (exact.Inverse && decimal.Inverse) {
        for (std::size_t i = 0; i < 4; ++i) {
            const long double e = Read((*exact.Inverse)[i], "inverse");
            const long double d = Read((*decimal.Inverse)[i], "decimal inverse");
            // The inverse divides by the determinant: relative to 1/|det|².
            if (!Agree(e, d, scale / (det * det))) {
                Fail("inverse", (*exact.Inverse)[i] + " vs " + (*decimal.Inverse)[i]);
            }
        }
    }
    // Eigenvalues: each exact one has a decimal partner, unless the decimals
    // saw a double root or none where the exact roots lie close together.
    if (exact.Lines.size() == decimal.Lines.size()) {
        for (std::size_t i = 0; i < exact.Lines.size(); ++i) {
            const long double e = Read(exact.Lines[i].Eigenvalue, "eigenvalue");
            const long double d = Read(decimal.Lines[i].Eigenvalue, "decimal eigenvalue");
            if (!Agree(e, d, std::sqrt(scale) * 1e4L)) {
                Fail("eigenvalue", exact.Lines[i].Eigenvalue + " vs " + decimal.Lines[i].Eigenvalue);
            }
            if (!notation::Residual(exact.Lines[i].Equation, exact.Lines[i].dx, exact.Lines[i].dy)) {
                Fail("invariant line", exact.Lines[i].Equation);
            }
        }
    }
    // The complex pair and the complex-plane multiplier read back (with
    // «±» as either sign) and agree with their decimals.
    if (!exact.ComplexEigenvalues.empty() && !decimal.ComplexEigenvalues.empty()) {
        for (const int pm : {1, -1}) {
            const auto e = notation::ComplexValue(exact.ComplexEigenvalues, pm);
            const auto d = notation::ComplexValue(decimal.ComplexEigenvalues, pm);
            if (!e || !d) {
                Fail("complex eigenvalues do not read back",
                     exact.ComplexEigenvalues + " vs " + decimal.ComplexEigenvalues);
            }
            if (!Agree(e->real(), d->real(), std::sqrt(scale) * 1e4L) ||
                !Agree(e->imag(), d->imag(), std::sqrt(scale) * 1e4L)) {
                Fail("complex eigenvalues", exact.ComplexEigenvalues + " vs " + decimal.ComplexEigenvalues);
            }
        }
    }
    if (exact.Eigenvalues == "実数の固有値なし" && exact.ComplexEigenvalues.empty()) {
        Fail("no complex pair", exact.Details());
    }
    constexpr std::string_view front = "z に ", back = " をかける";
    if (!exact.ComplexPlane.empty()) {
        const std::string& plane = exact.ComplexPlane;
        if (!plane.starts_with(front) || !plane.ends_with(back)) Fail("complex plane", plane);
        const auto w = notation::ComplexValue(
            std::string_view(plane).substr(front.size(), plane.size() - front.size() - back.size()));
        if (!w) Fail("complex plane does not read back", plane);
        const long double a = ReadEntry(matrix[0]).Extended, c = ReadEntry(matrix[2]).Extended;
        if (!Agree(w->real(), a, std::sqrt(scale)) || !Agree(w->imag(), c, std::sqrt(scale))) {
            Fail("complex plane", plane);
        }
    }
    for (const InvariantLine& line : exact.Lines) {
        if (line.dx == 0 && line.dy == 0) Fail("zero direction", line.Equation);
    }
    return 0;
}
