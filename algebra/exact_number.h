#pragma once
// Exact numbers for the facts of a transformation: the values of the entry
// texts as the class writes them, kept exactly wherever the text allows it.
//
// An ExactNumber is an element of a field Q(√m1, √m2, ...): a sum of
// rational multiples of square roots of distinct square-free positive whole
// numbers («(√6+√2)／4» is 1/4·√2 + 1/4·√6). Sums, differences, products,
// quotients and comparisons are exact. A square root that lies in such a
// field is found (√(3+2√2) = 1+√2); one that does not stays nested
// (NestedNumber). Sin θ and Cos θ are exact for whole degrees θ that are
// multiples of 15.
//
// Past the library's reach (very long digit runs, radicands whose square
// part cannot be settled quickly, the time budget of ExactBudget), a
// computation gives up; the callers then use a decimal value instead.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

using BigInt = boost::multiprecision::cpp_int;
using BigRational = boost::multiprecision::cpp_rational;

// A budget of work for the exact computations on this thread, counted in
// units of big-number work (a product of two terms, a trial division), so
// that the same texts always give the same facts, however busy the machine
// is. kUnitsPerMillisecond is measured on a 2020s desktop core
// (bench/facts_bench); ForMilliseconds gives the budget for a time. While a
// budget is alive and spent, or a number has grown past the library's
// reach, Exhausted() is true; operations then return values that must not
// be used, and the caller falls back on decimals. Budgets nest: the
// innermost one counts.
class ExactBudget {
public:
    static constexpr std::uint64_t kUnitsPerMillisecond = 8000;
    static constexpr std::uint64_t ForMilliseconds(std::uint64_t ms) {
        return ms * kUnitsPerMillisecond;
    }

    explicit ExactBudget(std::uint64_t units);
    ~ExactBudget();
    ExactBudget(const ExactBudget&) = delete;
    ExactBudget& operator=(const ExactBudget&) = delete;

    // True once the budget is spent or a value went past reach.
    static bool Exhausted();
    // Counts work against the current budget.
    static void Spend(std::uint64_t units);
    // The units the current budget has spent (0 without a budget).
    static std::uint64_t Spent();
    // Marks the current budget as exhausted (a value past reach).
    static void GiveUp();

private:
    std::uint64_t limit_;
    std::uint64_t left_;
    bool exhausted_ = false;
    ExactBudget* outer_;
};

class ExactNumber {
public:
    // One term: Coefficient·√Radicand, Radicand square-free, 1 for the
    // rational part.
    struct Term {
        BigRational Coefficient;
        BigInt Radicand;
    };

    ExactNumber() = default;  // 0
    ExactNumber(long long value);  // NOLINT: whole numbers convert implicitly
    explicit ExactNumber(const BigRational& value);

    // √value for a rational value ≥ 0 (the square part taken out: √12 = 2√3);
    // nullopt for a negative value or past reach.
    static std::optional<ExactNumber> RootOfRational(const BigRational& value);
    // c·√radicand for a square-free radicand ≥ 1 (not checked).
    static ExactNumber FromSquareFreeTerm(const BigRational& coefficient, const BigInt& radicand);
    // Sin θ and Cos θ for θ a whole multiple of 15 degrees; nullopt otherwise.
    static std::optional<ExactNumber> SinDegrees(const BigInt& degrees);
    static std::optional<ExactNumber> CosDegrees(const BigInt& degrees);

    // The terms, rational part first, then by increasing radicand; no term
    // has a zero coefficient (0 has no terms).
    const std::vector<Term>& Terms() const { return terms_; }
    bool IsZero() const { return terms_.empty(); }
    bool IsRational() const;
    // The rational value; only for IsRational().
    BigRational Rational() const;
    // -1, 0 or 1, decided exactly.
    int Sign() const;

    ExactNumber operator-() const;
    friend ExactNumber operator+(const ExactNumber& a, const ExactNumber& b);
    friend ExactNumber operator-(const ExactNumber& a, const ExactNumber& b);
    friend ExactNumber operator*(const ExactNumber& a, const ExactNumber& b);
    // a / b; nullopt when b is 0.
    static std::optional<ExactNumber> Divide(const ExactNumber& a, const ExactNumber& b);
    friend bool operator==(const ExactNumber& a, const ExactNumber& b);
    // Compares the real values.
    friend bool operator<(const ExactNumber& a, const ExactNumber& b);

    // The nearest double (for drawing and for checks).
    double ToDouble() const;
    // School notation (algebra/school_notation.h): «-3», «2／3», «2√3», «√3／2»,
    // «-3√2／4», «(√2+√6)／4», a sum led by a positive term: «√3-√2», «(2√3-1)／2».
    std::string ToText() const;

private:
    std::vector<Term> terms_;
    void Normalise();
};

// √value for an ExactNumber ≥ 0 when the root lies in a field of the same
// kind (√(3+2√2) = 1+√2, √(1／2) = √2／2); nullopt when it does not (or past
// reach). A rational value always has its root.
std::optional<ExactNumber> SquareRootInField(const ExactNumber& value);

// P + Q·√D with D > 0 not a square in the field (a nested root, such as an
// eigenvalue (1+√(3+√2))／2); Q = 0 when the number is plain.
//
// The normal form of a nested root, which every text of the facts writes
// (Reduced, below): the radicand D has whole coefficients, and their
// greatest common divisor g (of the absolute values) has no square factor
// but 1. For any D there is exactly one rational m > 0 that makes D·m² so,
// and then √D = √(D·m²)／m: m = L／k with L the least common denominator
// of D's coefficients and k the largest whole number with k² dividing the
// gcd of the coefficients of L²·D. So √(36+32√2) is 2√(9+8√2),
// √((19+9√3)／4) is √(19+9√3)／2, √(1／2+√2) is √(2+4√2)／2. Only a
// rational square comes out: √(2+√2)·(1+√2)² stays under one root. Where
// the square part of g cannot be settled (a cofactor past trial division
// that is neither a square nor a prime of the Miller-Rabin range), k is
// the square part found below 2^16. A double root that lies in the field
// comes off before (SquareRoot: √(4+2√3) = 1+√3).
struct NestedNumber {
    ExactNumber P;
    ExactNumber Q;
    ExactNumber D;

    int Sign() const;
    double ToDouble() const;
    // The same number in the normal form above; a radicand that is
    // rational (D = 8) becomes a plain number (2√2), Q = 0.
    NestedNumber Reduced() const;
    // «(2+√(3+√2))／2»; when Q = 0 the text of P. Written in the normal
    // form, over the least common denominator: «(1+√(9+8√2))／4», not
    // «(2+√(36+32√2))／8». A root times the nested root is one root where
    // that is shorter: «√(9+12√3-6√2)», not «√3√(3+4√3-2√2)».
    std::string ToText() const;
};

// √value for value ≥ 0: in the field when it is there, nested (in the
// normal form) otherwise. nullopt for a negative value or past reach.
std::optional<NestedNumber> SquareRoot(const ExactNumber& value);

// The value of an entry text, read by the same walk as AtaiHyoka.
struct EntryValue {
    // The text does not evaluate (AtaiHyoka gives 0 from a failure).
    bool Failed = false;
    // The exact value, when the text has one within reach; 0 for a failed text.
    std::optional<ExactNumber> Exact;
    // The evaluator's extended value before the rounding to single (0 for a
    // failed text).
    long double Extended = 0;
};
EntryValue ReadEntry(std::string_view text);

// A decimal with five significant figures after «≈»: «≈1.8566», «≈-0.30573»,
// «≈1.2346e+20»; «0» for 0.
std::string DecimalText(long double value);
