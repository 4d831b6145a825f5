// The complex side of the facts: the conjugate pair of eigenvalues of a
// matrix without real ones, and for (a, -c; c, a) the multiplication by
// a+ci it is on the complex plane. The printed texts are read back exactly
// into Calcium, the independent oracle, and checked there: the pair are the
// two roots of λ² - (a+d)λ + det, conjugate to each other and not real, and
// the multiplier is a+ci.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/exact_number.h"
#include "algebra/transform_facts.h"
#include "tests/support/calcium_oracle.h"
#include "tests/support/notation_value.h"

namespace {

using Texts = std::array<std::string, 4>;

const Texts kParabola = {"0", "1", "0", "0"};

// Calcium as the reader's arithmetic: a value is a slot of the oracle. Only
// whole numbers are read (an exact text has no decimals), and roots only of
// reals ≥ 0, as the notation writes them.
struct CalciumArithmetic {
    CalciumOracle* o;
    using Value = int;

    std::optional<Value> Number(std::string_view digits) const {
        if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        return calcium_oracle_integer(o, std::string(digits).c_str());
    }
    Value One() const { return calcium_oracle_integer(o, "1"); }
    Value Zero() const { return calcium_oracle_integer(o, "0"); }
    Value Add(Value a, Value b) const { return calcium_oracle_op(o, '+', a, b); }
    Value Negate(Value a) const { return calcium_oracle_op(o, '-', Zero(), a); }
    Value Multiply(Value a, Value b) const { return calcium_oracle_op(o, '*', a, b); }
    std::optional<Value> Divide(Value a, Value b) const {
        if (calcium_oracle_is_zero(o, b) != 0) return std::nullopt;
        return calcium_oracle_op(o, '/', a, b);
    }
    std::optional<Value> Root(Value a) const {
        const int sign = calcium_oracle_sign(o, a);
        if (sign != 0 && sign != 1) return std::nullopt;
        return calcium_oracle_sqrt(o, a);
    }
    std::optional<Value> Power(Value, Value) const { return std::nullopt; }
    std::optional<Value> Variable(char) const { return std::nullopt; }
    std::optional<Value> ImaginaryUnit() const { return calcium_oracle_i(o); }
};

class Oracle {
public:
    Oracle() : o_(calcium_oracle_new()) {}
    ~Oracle() { calcium_oracle_free(o_); }
    Oracle(const Oracle&) = delete;
    Oracle& operator=(const Oracle&) = delete;

    // A printed text read exactly, «±» as plusMinus.
    std::optional<int> Read(const std::string& text, int plusMinus = 1) {
        notation::BasicReader<CalciumArithmetic> reader(text, CalciumArithmetic{o_}, plusMinus);
        const auto v = reader.Whole();
        if (!v || reader.Approximate()) return std::nullopt;
        return v;
    }

    // The exact value of an entry text, term by term.
    int Entry(const std::string& text) {
        const auto e = ReadEntry(text).Exact;
        EXPECT_TRUE(e) << text;
        int sum = calcium_oracle_integer(o_, "0");
        const ExactNumber x = e.value_or(ExactNumber());
        for (const ExactNumber::Term& t : x.Terms()) {
            const std::string top = BigInt(abs(numerator(t.Coefficient))).str();
            const std::string bottom = BigInt(denominator(t.Coefficient)).str();
            const std::string radicand = t.Radicand.str();
            const int n = calcium_oracle_integer(o_, top.c_str());
            const int d = calcium_oracle_integer(o_, bottom.c_str());
            const int r = calcium_oracle_sqrt(o_, calcium_oracle_integer(o_, radicand.c_str()));
            const int term = Op('*', Op('/', n, d), r);
            sum = Op(t.Coefficient < 0 ? '-' : '+', sum, term);
        }
        return sum;
    }

    int Op(char op, int a, int b) { return calcium_oracle_op(o_, op, a, b); }
    int Integer(long n) { return calcium_oracle_integer(o_, std::to_string(n).c_str()); }
    int I() { return calcium_oracle_i(o_); }
    int Conj(int a) { return calcium_oracle_conj(o_, a); }
    int CosPi(long p, long q) { return calcium_oracle_cos_pi(o_, p, q); }
    int SinPi(long p, long q) { return calcium_oracle_sin_pi(o_, p, q); }
    // 1: a = b, 0: not, 2: undecided.
    int Equal(int a, int b) { return calcium_oracle_is_zero(o_, Op('-', a, b)); }

private:
    CalciumOracle* o_;
};

// The exact checks of one matrix (a, b; c, d), entries given as slots.
void ExpectPairIsTheEigenvalues(Oracle& o, const std::string& pair, int a, int b, int c, int d) {
    const auto plus = o.Read(pair, 1);
    const auto minus = o.Read(pair, -1);
    ASSERT_TRUE(plus && minus) << "does not read exactly: " << pair;
    const int trace = o.Op('+', a, d);
    const int det = o.Op('-', o.Op('*', a, d), o.Op('*', b, c));
    EXPECT_EQ(o.Equal(o.Op('+', *plus, *minus), trace), 1) << pair;
    EXPECT_EQ(o.Equal(o.Op('*', *plus, *minus), det), 1) << pair;
    EXPECT_EQ(o.Equal(o.Conj(*plus), *minus), 1) << pair;
    EXPECT_EQ(o.Equal(*plus, *minus), 0) << pair;
}

void ExpectMultiplierIs(Oracle& o, const std::string& plane, int a, int c) {
    constexpr std::string_view front = "z に ", back = " をかける";
    ASSERT_TRUE(plane.starts_with(front) && plane.ends_with(back)) << plane;
    const std::string w = plane.substr(front.size(), plane.size() - front.size() - back.size());
    const auto value = o.Read(w);
    ASSERT_TRUE(value) << "does not read exactly: " << w;
    EXPECT_EQ(o.Equal(*value, o.Op('+', a, o.Op('*', c, o.I()))), 1) << w;
}

struct ComplexCase {
    Texts matrix;
    const char* pair;   // the conjugate eigenvalues, or "" for real ones
    const char* plane;  // the complex-plane line, or "" for none
};

TEST(ComplexFacts, TheBoardsRotationsAndRotationScalings) {
    const ComplexCase cases[] = {
        {{"Cos30", "-Sin30", "Sin30", "Cos30"}, "(√3±i)／2", "z に (√3+i)／2 をかける"},
        {{"Cos45", "-Sin45", "Sin45", "Cos45"}, "(√2±√2i)／2", "z に (√2+√2i)／2 をかける"},
        {{"Cos60", "-Sin60", "Sin60", "Cos60"}, "(1±√3i)／2", "z に (1+√3i)／2 をかける"},
        {{"0", "-1", "1", "0"}, "±i", "z に i をかける"},
        {{"0", "1", "-1", "0"}, "±i", "z に -i をかける"},
        {{"Cos120", "-Sin120", "Sin120", "Cos120"}, "(-1±√3i)／2", "z に (-1+√3i)／2 をかける"},
        {{"Cos150", "-Sin150", "Sin150", "Cos150"}, "(-√3±i)／2", "z に (-√3+i)／2 をかける"},
        {{"Cos30", "Sin30", "-Sin30", "Cos30"}, "(√3±i)／2", "z に (√3-i)／2 をかける"},
        {{"Cos15", "-Sin15", "Sin15", "Cos15"}, "(√2+√6±(√6-√2)i)／4",
         "z に (√2+√6+(√6-√2)i)／4 をかける"},
        {{"Cos165", "-Sin165", "Sin165", "Cos165"}, "(-√2-√6±(√6-√2)i)／4",
         "z に (-√2-√6+(√6-√2)i)／4 をかける"},
        {{"1", "-1", "1", "1"}, "1±i", "z に 1+i をかける"},
        {{"-1", "-1", "1", "-1"}, "-1±i", "z に -1+i をかける"},
        {{"1", "-√2", "√2", "1"}, "1±√2i", "z に 1+√2i をかける"},
        {{"√3", "-1", "1", "√3"}, "√3±i", "z に √3+i をかける"},
        {{"0", "-2", "2", "0"}, "±2i", "z に 2i をかける"},
        {{"1／2", "-1／2", "1／2", "1／2"}, "(1±i)／2", "z に (1+i)／2 をかける"},
        {{"0", "-1／2", "1／2", "0"}, "±i／2", "z に i／2 をかける"},
        {{"0", "-√3／2", "√3／2", "0"}, "±√3i／2", "z に √3i／2 をかける"},
        {{"3", "-4", "4", "3"}, "3±4i", "z に 3+4i をかける"},
        // kE is a multiplication by a real number; E and O say nothing.
        {{"2", "0", "0", "2"}, "", "z に 2 をかける"},
        {{"-1", "0", "0", "-1"}, "", "z に -1 をかける"},
        {{"1", "0", "0", "1"}, "", ""},
        {{"0", "0", "0", "0"}, "", ""},
        // Without the rotation form: only the pair.
        {{"1", "-2", "1", "-1"}, "±i", ""},
        {{"1", "-1", "1", "0"}, "(1±√3i)／2", ""},
        {{"1", "-3", "1", "1"}, "1±√3i", ""},
        {{"√2", "-√3", "1", "1"}, "(1+√2±√(2√2+4√3-3)i)／2", ""},
        // Real eigenvalues: no pair.
        {{"0", "1", "1", "0"}, "", ""},
    };
    for (const ComplexCase& c : cases) {
        const std::string where = c.matrix[0] + " " + c.matrix[1] + " " + c.matrix[2] + " " + c.matrix[3];
        SCOPED_TRACE(where);
        const TransformFacts f = ComputeTransformFacts(kParabola, c.matrix);
        EXPECT_EQ(f.ComplexEigenvalues, c.pair);
        EXPECT_EQ(f.ComplexPlane, c.plane);
        const std::string details = f.Details();
        if (*c.pair != 0) {
            // 「実数の固有値なし」 stays, in the line and in the details.
            EXPECT_EQ(f.Eigenvalues, "実数の固有値なし");
            EXPECT_NE(details.find(std::string("固有値　実数の固有値なし（複素数では ") + c.pair + "）\n"),
                      std::string::npos)
                << details;
            EXPECT_EQ(f.SummaryLine().find(c.pair), std::string::npos) << f.SummaryLine();
        } else {
            EXPECT_EQ(details.find("複素数では"), std::string::npos) << details;
        }
        if (*c.plane != 0) {
            EXPECT_NE(details.find(std::string("複素数平面　") + c.plane + "\n"), std::string::npos)
                << details;
        } else {
            EXPECT_EQ(details.find("複素数平面"), std::string::npos) << details;
        }
        Oracle o;
        const int a = o.Entry(c.matrix[0]), b = o.Entry(c.matrix[1]);
        const int cc = o.Entry(c.matrix[2]), d = o.Entry(c.matrix[3]);
        if (*c.pair != 0) ExpectPairIsTheEigenvalues(o, f.ComplexEigenvalues, a, b, cc, d);
        if (*c.plane != 0) ExpectMultiplierIs(o, f.ComplexPlane, a, cc);
    }
}

// r·(cos θ, -sin θ; sin θ, cos θ) for every multiple of 15° and a few r, the
// entries in Calcium from its own cos(θπ/180) and sin(θπ/180), not from the
// library's reading of the texts.
TEST(ComplexFacts, EveryTableAngleAndStretchAgainstCalcium) {
    for (int k = -11; k <= 12; ++k) {
        for (const int r : {1, 2, 5}) {
            const int theta = 15 * k;
            const std::string factor = r == 1 ? "" : std::to_string(r);
            const std::string cosine = factor + "Cos" + std::to_string(theta);
            const std::string sine = factor + "Sin" + std::to_string(theta);
            const Texts m = {cosine, "-" + sine, sine, cosine};
            SCOPED_TRACE(cosine + " " + sine);
            const TransformFacts f = ComputeTransformFacts(kParabola, m);
            Oracle o;
            const int a = o.Op('*', o.Integer(r), o.CosPi(theta, 180));
            const int c = o.Op('*', o.Integer(r), o.SinPi(theta, 180));
            const int minusC = o.Op('-', o.Integer(0), c);
            if (theta % 180 == 0) {
                // kE: real eigenvalues.
                EXPECT_TRUE(f.ComplexEigenvalues.empty()) << f.ComplexEigenvalues;
            } else {
                ExpectPairIsTheEigenvalues(o, f.ComplexEigenvalues, a, minusC, c, a);
            }
            if (theta == 0 && r == 1) {
                EXPECT_TRUE(f.ComplexPlane.empty()) << f.ComplexPlane;
            } else {
                ExpectMultiplierIs(o, f.ComplexPlane, a, c);
            }
        }
    }
}

// Where the entries have no exact value the pair and the multiplier are
// decimals, close to the true ones.
TEST(ComplexFacts, DecimalsAfterAnApproximateSign) {
    const TransformFacts f = ComputeTransformFacts(kParabola, {"Cos17", "-Sin17", "Sin17", "Cos17"});
    EXPECT_EQ(f.ComplexEigenvalues, "≈0.9563±0.29237i");
    EXPECT_EQ(f.ComplexPlane, "z に ≈0.9563+0.29237i をかける");
    const long double t = 17 * 3.14159265358979323846L / 180;
    for (const int pm : {1, -1}) {
        const auto v = notation::ComplexValue(f.ComplexEigenvalues, pm);
        ASSERT_TRUE(v);
        EXPECT_NEAR(static_cast<double>(v->real()), std::cos(static_cast<double>(t)), 1e-4);
        EXPECT_NEAR(static_cast<double>(v->imag()), pm * std::sin(static_cast<double>(t)), 1e-4);
    }
    // A pure imaginary pair.
    EXPECT_EQ(ComputeTransformFacts(kParabola, {"0", "-Sin17", "Sin17", "0"}).ComplexEigenvalues,
              "≈±0.29237i");
}

}  // namespace
