#include "algebra/exact_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "entry/evaluate_walk.h"
#include "entry/text.h"

namespace {

thread_local ExactBudget* currentBudget = nullptr;

// Numbers grow by squaring in the root and sign algorithms; past these sizes
// a computation gives up instead of running on.
constexpr std::size_t kMaxTerms = 64;
constexpr unsigned kMaxBits = 4096;

// The longest digit run read exactly. Longer runs carry the evaluator's
// value; no teacher types them.
constexpr std::size_t kMaxDigits = 40;

// Sin and Cos are read exactly only while the evaluator's value is close to
// the exact one: its error grows with the angle and with the coefficient (a
// huge multiple of Sin180 is far from 0 in extended precision).
constexpr long long kMaxTrigArgument = 1000000;

bool TooBig(const BigRational& q) {
    // The limb counts say it without arithmetic.
    constexpr unsigned limbBits = sizeof(boost::multiprecision::limb_type) * 8;
    return numerator(q).backend().size() * limbBits > kMaxBits ||
           denominator(q).backend().size() * limbBits > kMaxBits;
}

// The sign of a rational, read off its numerator: comparing with a literal
// would build a rational for it first.
int SignOf(const BigRational& q) { return q.backend().data().numerator().sign(); }

// The units of one product, sum or quotient of two rationals. Each
// normalises its result by gcds, whose time grows about with the square of
// the size: for S 64-bit words in the four numerators and denominators
// together, about S·(S+24)/24 units (timed on random rationals of 1 to 64
// words), and one unit while each fits one word. Counting only the
// numerators, and linearly, let entries of 20 to 40 digits with Cos15 run
// for 20 ms and more on a budget of 5. The size is counted in 64-bit words
// whatever the limbs of the platform, so that the browser's build (32-bit
// limbs) gives up exactly where the desktop does.
std::uint64_t RationalUnits(const BigRational& a, const BigRational& b) {
    constexpr std::uint64_t limbBits = sizeof(boost::multiprecision::limb_type) * 8;
    const auto words = [](const BigInt& n) -> std::uint64_t {
        return (n.backend().size() * limbBits + 63) / 64;
    };
    const auto size = [&](const BigRational& q) {
        return words(q.backend().data().numerator()) + words(q.backend().data().denominator());
    };
    const std::uint64_t s = size(a) + size(b);
    return s <= 4 ? 1 : s * (s + 24) / 24;
}

// 1 or -1 for the rational numbers 1 and -1 (the signs of the walk), else 0.
int UnitSign(const std::vector<ExactNumber::Term>& terms) {
    if (terms.size() != 1 || terms[0].Radicand != 1) return 0;
    const auto& c = terms[0].Coefficient.backend().data();
    if (c.denominator() != 1) return 0;
    if (c.numerator() == 1) return 1;
    if (c.numerator() == -1) return -1;
    return 0;
}

// ---------------------------------------------------------------------------
// Square-free parts of whole numbers.

const std::vector<std::uint32_t>& SmallPrimes() {
    // The primes below 2^16, for trial division.
    static const std::vector<std::uint32_t> primes = [] {
        constexpr std::uint32_t limit = 1u << 16;
        std::vector<bool> composite(limit, false);
        std::vector<std::uint32_t> p;
        for (std::uint32_t i = 2; i < limit; ++i) {
            if (composite[i]) continue;
            p.push_back(i);
            for (std::uint64_t j = std::uint64_t{i} * i; j < limit; j += i) composite[j] = true;
        }
        return p;
    }();
    return primes;
}

bool IsPerfectSquare(const BigInt& n, BigInt& root) {
    root = boost::multiprecision::sqrt(n);
    return root * root == n;
}

// Deterministic Miller-Rabin with the first twelve prime bases: exact for
// every n below 3.3·10^24.
bool IsPrimeBelowBound(const BigInt& n) {
    static const BigInt bound("3317044064679887385961981");
    if (n >= bound) return false;
    BigInt d = n - 1;
    unsigned s = 0;
    while (!bit_test(d, 0)) {
        d >>= 1;
        ++s;
    }
    for (unsigned a : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u}) {
        if (n == a) return true;
        BigInt x = boost::multiprecision::powm(BigInt(a), d, n);
        if (x == 1 || x == n - 1) continue;
        bool witness = true;
        for (unsigned r = 1; r < s && witness; ++r) {
            x = (x * x) % n;
            if (x == n - 1) witness = false;
        }
        if (witness) return false;
    }
    return true;
}

// n = square² · free with free square-free; nullopt when the square part of
// n cannot be settled (a cofactor past trial division that is neither a
// square nor a prime of the Miller-Rabin range) or the budget is spent.
struct SquareFree {
    BigInt Square;
    BigInt Free;
};
// found, when given, receives the square part found up to a cofactor that
// cannot be settled.
std::optional<SquareFree> SquareFreePart(BigInt n, BigInt* found = nullptr) {
    SquareFree r{1, 1};
    if (n <= 1) {
        r.Free = n;
        return r;
    }
    for (std::uint32_t p : SmallPrimes()) {
        // Every prime below p is out of n: a cofactor below p^3 has at most
        // two prime factors, so it is a square or square-free.
        const std::uint64_t p3 = std::uint64_t{p} * p * p;
        if (n < p3) break;
        ExactBudget::Spend(1);
        if (n % p != 0) continue;
        unsigned e = 0;
        do {
            n /= p;
            ++e;
        } while (n % p == 0);
        for (unsigned i = 0; i + 1 < e; i += 2) r.Square *= p;
        if (e % 2 == 1) r.Free *= p;
    }
    if (ExactBudget::Exhausted()) return std::nullopt;
    if (n == 1) return r;
    BigInt root;
    if (IsPerfectSquare(n, root)) {
        r.Square *= root;
        return r;
    }
    const std::uint64_t last = SmallPrimes().back();
    ExactBudget::Spend(12 * boost::multiprecision::msb(n));  // the Miller-Rabin powers
    if (n < BigInt(last) * last * last || IsPrimeBelowBound(n)) {
        r.Free *= n;
        return r;
    }
    if (found != nullptr) *found = r.Square;
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Helpers on term lists.

using Term = ExactNumber::Term;

// A square-free b > 1 that divides or is coprime to every radicand of x,
// found by refining the smallest radicand with its gcds; 1 for a rational x.
BigInt Atom(const std::vector<Term>& terms) {
    BigInt b = 1;
    for (const Term& t : terms) {
        if (t.Radicand > 1) {
            b = t.Radicand;
            break;
        }
    }
    if (b == 1) return b;
    bool changed = true;
    while (changed) {
        changed = false;
        for (const Term& t : terms) {
            const BigInt g = gcd(b, t.Radicand);
            if (g > 1 && g < b) {
                b = g;
                changed = true;
            }
        }
    }
    return b;
}

// x = u + v·√b with u and v free of b.
void Split(const ExactNumber& x, const BigInt& b, ExactNumber& u, ExactNumber& v) {
    u = ExactNumber();
    v = ExactNumber();
    for (const Term& t : x.Terms()) {
        if (t.Radicand % b == 0) {
            v = v + ExactNumber::FromSquareFreeTerm(t.Coefficient, t.Radicand / b);
        } else {
            u = u + ExactNumber::FromSquareFreeTerm(t.Coefficient, t.Radicand);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Budget.

ExactBudget::ExactBudget(std::uint64_t units)
    : limit_(units), left_(units), outer_(currentBudget) {
    currentBudget = this;
}

ExactBudget::~ExactBudget() { currentBudget = outer_; }

bool ExactBudget::Exhausted() {
    const ExactBudget* b = currentBudget;
    return b != nullptr && b->exhausted_;
}

void ExactBudget::Spend(std::uint64_t units) {
    ExactBudget* b = currentBudget;
    if (b == nullptr) return;
    if (units >= b->left_) {
        b->left_ = 0;
        b->exhausted_ = true;
    } else {
        b->left_ -= units;
    }
}

std::uint64_t ExactBudget::Spent() {
    const ExactBudget* b = currentBudget;
    return b == nullptr ? 0 : b->limit_ - b->left_;
}

void ExactBudget::GiveUp() {
    if (currentBudget != nullptr) currentBudget->exhausted_ = true;
}

// ---------------------------------------------------------------------------
// ExactNumber.

ExactNumber::ExactNumber(long long value) {
    if (value != 0) terms_.push_back({BigRational(value), BigInt(1)});
}

ExactNumber::ExactNumber(const BigRational& value) {
    if (SignOf(value) != 0) terms_.push_back({value, BigInt(1)});
}

ExactNumber ExactNumber::FromSquareFreeTerm(const BigRational& coefficient,
                                            const BigInt& radicand) {
    ExactNumber r;
    if (coefficient != 0) r.terms_.push_back({coefficient, radicand});
    return r;
}

void ExactNumber::Normalise() {
    ExactBudget::Spend(terms_.size());
    std::sort(terms_.begin(), terms_.end(),
              [](const Term& a, const Term& b) { return a.Radicand < b.Radicand; });
    std::vector<Term> merged;
    merged.reserve(terms_.size());
    for (Term& t : terms_) {
        if (!merged.empty() && merged.back().Radicand == t.Radicand) {
            ExactBudget::Spend(RationalUnits(merged.back().Coefficient, t.Coefficient));
            merged.back().Coefficient += t.Coefficient;
        } else {
            merged.push_back(std::move(t));
        }
    }
    terms_.clear();
    for (Term& t : merged) {
        if (SignOf(t.Coefficient) != 0) {
            if (TooBig(t.Coefficient)) ExactBudget::GiveUp();
            terms_.push_back(std::move(t));
        }
    }
    if (terms_.size() > kMaxTerms) ExactBudget::GiveUp();
}

std::optional<ExactNumber> ExactNumber::RootOfRational(const BigRational& value) {
    if (SignOf(value) < 0) return std::nullopt;
    ExactNumber r;
    if (SignOf(value) == 0) return r;
    // √(n/d) = √(n·d)/d.
    const BigInt n = numerator(value);
    const BigInt d = denominator(value);
    const auto parts = SquareFreePart(n * d);
    if (!parts) return std::nullopt;
    r.terms_.push_back({BigRational(parts->Square, d), parts->Free});
    return r;
}

namespace {

// cos(15k°) for k = 0 … 6 (0° to 90°), built once.
const ExactNumber& CosOfStep(int k) {
    static const std::array<ExactNumber, 7> table = [] {
        const ExactNumber r2 = ExactNumber::FromSquareFreeTerm(1, 2);
        const ExactNumber r3 = ExactNumber::FromSquareFreeTerm(1, 3);
        const ExactNumber r6 = ExactNumber::FromSquareFreeTerm(1, 6);
        const ExactNumber quarter(BigRational(1, 4));
        const ExactNumber half(BigRational(1, 2));
        return std::array<ExactNumber, 7>{ExactNumber(1),         (r6 + r2) * quarter,
                                          r3 * half,              r2 * half,
                                          half,                   (r6 - r2) * quarter,
                                          ExactNumber(0)};
    }();
    return table[static_cast<std::size_t>(k)];
}

// cos(15k°) for any whole k.
ExactNumber CosSteps(const BigInt& k) {
    BigInt m = k % 24;
    if (m < 0) m += 24;
    const int step = m.convert_to<int>();  // 0 … 23
    if (step <= 6) return CosOfStep(step);
    if (step <= 12) return -CosOfStep(12 - step);
    if (step <= 18) return -CosOfStep(step - 12);
    return CosOfStep(24 - step);
}

}  // namespace

std::optional<ExactNumber> ExactNumber::SinDegrees(const BigInt& degrees) {
    if (degrees % 15 != 0) return std::nullopt;
    // sin θ = cos(90° − θ).
    return CosSteps(6 - degrees / 15);
}

std::optional<ExactNumber> ExactNumber::CosDegrees(const BigInt& degrees) {
    if (degrees % 15 != 0) return std::nullopt;
    return CosSteps(degrees / 15);
}

bool ExactNumber::IsRational() const {
    return terms_.empty() || (terms_.size() == 1 && terms_[0].Radicand == 1);
}

BigRational ExactNumber::Rational() const {
    return terms_.empty() ? BigRational(0) : terms_[0].Coefficient;
}

int ExactNumber::Sign() const {
    if (terms_.empty()) return 0;
    if (IsRational()) return SignOf(terms_[0].Coefficient);
    // A filter first: the sum in extended precision decides the sign when it
    // is far from 0 compared with the rounding of its terms.
    {
        long double sum = 0;
        long double size = 0;
        bool finite = true;
        for (const Term& t : terms_) {
            const long double v = t.Coefficient.convert_to<long double>() *
                                  std::sqrt(t.Radicand.convert_to<long double>());
            if (!std::isfinite(v)) finite = false;
            sum += v;
            size += std::fabs(v);
        }
        if (finite && std::fabs(sum) > 0x1p-40L * size) return sum > 0 ? 1 : -1;
    }
    ExactBudget::Spend(terms_.size());
    if (ExactBudget::Exhausted()) return 0;
    // x = u + v√b: the signs of u and v, and where they differ, whether
    // u² or b·v² is larger.
    const BigInt b = Atom(terms_);
    ExactNumber u, v;
    Split(*this, b, u, v);
    const int su = u.Sign();
    const int sv = v.Sign();
    if (su >= 0 && sv >= 0) return su + sv > 0 ? 1 : 0;
    if (su <= 0 && sv <= 0) return -1;
    const ExactNumber w = u * u - ExactNumber(BigRational(b)) * v * v;
    return su * w.Sign();
}

ExactNumber ExactNumber::operator-() const {
    ExactNumber r = *this;
    for (Term& t : r.terms_) t.Coefficient = -t.Coefficient;
    return r;
}

namespace {

// a + sign·b for term lists sorted by radicand: one merge, no sorting.
std::vector<ExactNumber::Term> Merge(const std::vector<ExactNumber::Term>& a,
                                     const std::vector<ExactNumber::Term>& b, int sign) {
    std::vector<ExactNumber::Term> r;
    r.reserve(a.size() + b.size());
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i].Radicand < b[j].Radicand)) {
            r.push_back(a[i++]);
        } else if (i == a.size() || b[j].Radicand < a[i].Radicand) {
            r.push_back({sign > 0 ? b[j].Coefficient : BigRational(-b[j].Coefficient), b[j].Radicand});
            ++j;
        } else {
            ExactBudget::Spend(RationalUnits(a[i].Coefficient, b[j].Coefficient));
            BigRational c = a[i].Coefficient;
            if (sign > 0) {
                c += b[j].Coefficient;
            } else {
                c -= b[j].Coefficient;
            }
            if (SignOf(c) != 0) {
                if (TooBig(c)) ExactBudget::GiveUp();
                r.push_back({std::move(c), a[i].Radicand});
            }
            ++i;
            ++j;
        }
    }
    ExactBudget::Spend(r.size());
    return r;
}

}  // namespace

ExactNumber operator+(const ExactNumber& a, const ExactNumber& b) {
    ExactNumber r;
    r.terms_ = Merge(a.terms_, b.terms_, 1);
    return r;
}

ExactNumber operator-(const ExactNumber& a, const ExactNumber& b) {
    ExactNumber r;
    r.terms_ = Merge(a.terms_, b.terms_, -1);
    return r;
}

ExactNumber operator*(const ExactNumber& a, const ExactNumber& b) {
    // Products by 0 and by ±1 (the signs of every entry text) are free.
    if (a.terms_.empty() || b.terms_.empty()) return ExactNumber();
    if (const int u = UnitSign(b.terms_)) return u > 0 ? a : -a;
    if (const int u = UnitSign(a.terms_)) return u > 0 ? b : -b;
    ExactNumber r;
    if (a.terms_.size() * b.terms_.size() > kMaxTerms * kMaxTerms || ExactBudget::Exhausted()) {
        ExactBudget::GiveUp();
        return r;
    }
    r.terms_.reserve(a.terms_.size() * b.terms_.size());
    for (const ExactNumber::Term& s : a.terms_) {
        // A product of many large terms stops where the budget ends, not
        // after all of them.
        if (ExactBudget::Exhausted()) return ExactNumber();
        for (const ExactNumber::Term& t : b.terms_) {
            ExactBudget::Spend(RationalUnits(s.Coefficient, t.Coefficient));
            // √m·√n = g·√(m/g · n/g), g = gcd(m, n); m/g and n/g are coprime
            // and square-free, so the product is square-free.
            const BigInt g = gcd(s.Radicand, t.Radicand);
            r.terms_.push_back(
                {s.Coefficient * t.Coefficient * g, (s.Radicand / g) * (t.Radicand / g)});
        }
    }
    r.Normalise();
    return r;
}

std::optional<ExactNumber> ExactNumber::Divide(const ExactNumber& a, const ExactNumber& b) {
    if (b.IsZero()) return std::nullopt;
    if (const int u = UnitSign(b.terms_)) return u > 0 ? a : -a;
    if (b.IsRational()) {
        ExactNumber r = a;
        const BigRational q = b.Rational();
        for (Term& t : r.terms_) {
            ExactBudget::Spend(RationalUnits(t.Coefficient, q));
            t.Coefficient /= q;
        }
        return r;
    }
    if (ExactBudget::Exhausted()) return ExactNumber();
    // a / (u + v√b) = a·(u − v√b) / (u² − b·v²), and the new denominator is
    // free of √b.
    const BigInt atom = Atom(b.terms_);
    ExactNumber u, v;
    Split(b, atom, u, v);
    const ExactNumber conjugate = u - v * FromSquareFreeTerm(1, atom);
    const ExactNumber norm = u * u - ExactNumber(BigRational(atom)) * v * v;
    return Divide(a * conjugate, norm);
}

bool operator==(const ExactNumber& a, const ExactNumber& b) {
    if (a.terms_.size() != b.terms_.size()) return false;
    for (std::size_t i = 0; i < a.terms_.size(); ++i) {
        if (a.terms_[i].Radicand != b.terms_[i].Radicand ||
            a.terms_[i].Coefficient != b.terms_[i].Coefficient) {
            return false;
        }
    }
    return true;
}

bool operator<(const ExactNumber& a, const ExactNumber& b) { return (a - b).Sign() < 0; }

double ExactNumber::ToDouble() const {
    long double sum = 0;
    for (const Term& t : terms_) {
        const long double c = t.Coefficient.convert_to<long double>();
        const long double r = t.Radicand.convert_to<long double>();
        sum += c * std::sqrt(r);
    }
    return static_cast<double>(sum);
}

// ---------------------------------------------------------------------------
// Square roots.

namespace {

// The prime factors of a square-free m > 0; a cofactor beyond trial division
// stays whole (a prime, or rarely a product of two large primes).
void AddPrimes(BigInt m, std::vector<BigInt>& primes) {
    for (std::uint32_t p : SmallPrimes()) {
        if (m == 1) break;
        if (BigInt(p) * p > m) break;
        if (m % p == 0) {
            primes.push_back(BigInt(p));
            m /= p;
        }
    }
    if (m > 1) primes.push_back(m);
}

void SortUnique(std::vector<BigInt>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// The root of x as s + t·√q over the given primes q (x has radicands made of
// them only).
std::optional<ExactNumber> RootWithin(const ExactNumber& x, const std::vector<BigInt>& primes) {
    if (x.Sign() < 0) return std::nullopt;
    // A rational leaf may bring in a new prime: √(7+3√5) = (3√2+√10)／2
    // needs √2. The list of primes still shrinks at every step, so the
    // search ends.
    if (x.IsRational()) return ExactNumber::RootOfRational(x.Rational());
    if (ExactBudget::Exhausted()) return std::nullopt;
    // The largest prime q of a radicand: x = u + v√q with u, v free of √q.
    // If √x = s + t√q in the same field, then s² + q·t² = u and 2st = v, so
    // s² = (u ± √(u² − q·v²)) / 2, and s, t and that inner root lie in the
    // field without √q: the search narrows at every step. Each candidate is
    // checked by squaring, so a root found is a root.
    std::size_t at = primes.size();
    for (std::size_t i = primes.size(); i-- > 0 && at == primes.size();) {
        for (const Term& t : x.Terms()) {
            if (t.Radicand % primes[i] == 0) {
                at = i;
                break;
            }
        }
    }
    if (at == primes.size()) return std::nullopt;
    const BigInt q = primes[at];
    std::vector<BigInt> narrower = primes;
    narrower.erase(narrower.begin() + static_cast<std::ptrdiff_t>(at));
    ExactNumber u, v;
    Split(x, q, u, v);
    const ExactNumber norm = u * u - ExactNumber(BigRational(q)) * v * v;
    const auto n = RootWithin(norm, narrower);
    if (!n) return std::nullopt;
    const ExactNumber rootQ = ExactNumber::FromSquareFreeTerm(1, q);
    for (int sign : {1, -1}) {
        const auto s2 = ExactNumber::Divide(u + ExactNumber(sign) * *n, ExactNumber(2));
        if (!s2 || s2->Sign() <= 0) continue;
        const auto s = RootWithin(*s2, narrower);
        if (!s || s->IsZero()) continue;
        const auto t = ExactNumber::Divide(v, ExactNumber(2) * *s);
        if (!t) continue;
        ExactNumber root = *s + *t * rootQ;
        if (ExactBudget::Exhausted()) return std::nullopt;
        if (root * root == x) {
            if (root.Sign() < 0) root = -root;
            return root;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<ExactNumber> SquareRootInField(const ExactNumber& value) {
    if (value.Sign() < 0) return std::nullopt;
    if (value.IsRational()) return ExactNumber::RootOfRational(value.Rational());
    // value = c·y with c the rational content: √c may bring in new primes
    // (√(9+6√2) = √3·(1+√2)); the root of y is sought among the primes of
    // y's radicands and of c.
    BigInt top = 0;
    BigInt bottom = 1;
    for (const Term& t : value.Terms()) {
        top = gcd(top, numerator(t.Coefficient));
        bottom = lcm(bottom, denominator(t.Coefficient));
    }
    const BigRational content(top, bottom);
    const auto rootC = ExactNumber::RootOfRational(content);
    const auto y = ExactNumber::Divide(value, ExactNumber(content));
    if (!rootC || !y) return std::nullopt;
    std::vector<BigInt> primes;
    for (const Term& t : y->Terms()) AddPrimes(t.Radicand, primes);
    for (const Term& t : rootC->Terms()) AddPrimes(t.Radicand, primes);
    SortUnique(primes);
    const auto rootY = RootWithin(*y, primes);
    if (!rootY) return std::nullopt;
    return *rootC * *rootY;
}

std::optional<NestedNumber> SquareRoot(const ExactNumber& value) {
    if (value.Sign() < 0) return std::nullopt;
    if (auto root = SquareRootInField(value)) return NestedNumber{*root, ExactNumber(), ExactNumber()};
    // A rational value without a root in the field is one past reach.
    if (ExactBudget::Exhausted() || value.IsRational()) return std::nullopt;
    return NestedNumber{ExactNumber(), ExactNumber(1), value}.Reduced();
}

NestedNumber NestedNumber::Reduced() const {
    if (Q.IsZero() || D.IsZero()) return {P, ExactNumber(), ExactNumber()};
    // L²·D with whole coefficients, and g the gcd of their numerators.
    BigInt l = 1;
    for (const Term& t : D.Terms()) l = lcm(l, denominator(t.Coefficient));
    BigInt g = 0;
    for (const Term& t : D.Terms()) {
        g = gcd(g, numerator(t.Coefficient) * ((l / denominator(t.Coefficient)) * l));
    }
    g = abs(g);
    BigInt k = 1;
    const auto parts = SquareFreePart(g, &k);
    if (parts) k = parts->Square;
    // √D = √(D·m²)／m with m = L／k.
    const BigRational m(l, k);
    const BigRational m2 = m * m;
    ExactNumber d;
    for (const Term& t : D.Terms()) {
        d = d + ExactNumber::FromSquareFreeTerm(t.Coefficient * m2, t.Radicand);
    }
    const auto q = ExactNumber::Divide(Q, ExactNumber(m));
    if (!q) return *this;
    if (d.IsRational() && parts) {
        // A rational radicand is whole and square-free now: √d is a term.
        return {P + *q * ExactNumber::FromSquareFreeTerm(1, numerator(d.Rational())), ExactNumber(),
                ExactNumber()};
    }
    return {P, *q, d};
}

int NestedNumber::Sign() const {
    if (Q.IsZero()) return P.Sign();
    const int sp = P.Sign();
    const int sq = Q.Sign();
    if (sp >= 0 && sq >= 0) return 1;
    if (sp <= 0 && sq <= 0) return -1;
    // P and Q√D of opposite signs: compare P² with Q²·D.
    return sp * (P * P - Q * Q * D).Sign();
}

double NestedNumber::ToDouble() const {
    return P.ToDouble() + Q.ToDouble() * std::sqrt(D.ToDouble());
}

// ---------------------------------------------------------------------------
// Entry texts.

namespace {

// The arithmetic of the walk, exactly. A value past reach ends the walk with
// farOff set, so that the caller takes the evaluator's value instead.
struct ExactOps {
    using Value = ExactNumber;
    using Result = std::optional<ExactNumber>;
    bool farOff = false;

    Result Real(std::string_view piece) {
        if (!TextToReal(piece)) return std::nullopt;
        bool negative = false;
        if (piece.starts_with('-')) {
            negative = true;
            piece.remove_prefix(1);
        }
        while (piece.size() > 1 && piece.front() == '0') piece.remove_prefix(1);
        if (piece.size() > kMaxDigits) {
            farOff = true;
            return std::nullopt;
        }
        BigInt n = 0;
        for (char c : piece) n = n * 10 + (c - '0');
        return ExactNumber(BigRational(negative ? BigInt(-n) : n));
    }

    Value FromInt(std::int32_t v) { return ExactNumber(static_cast<long long>(v)); }

    Result Mul(const ExactNumber& a, const ExactNumber& b) { return a * b; }

    Result Div(const ExactNumber& a, const ExactNumber& b) {
        return ExactNumber::Divide(a, b);  // nullopt for b = 0, as the evaluator fails
    }

    Result Sqrt(const ExactNumber& a) {
        if (a.Sign() < 0) return std::nullopt;
        auto root = ExactNumber::RootOfRational(a.Rational());
        if (!root) farOff = true;
        return root;
    }

    Result Trig(const ExactNumber& f, const ExactNumber& angle, bool cosine, std::int32_t sign) {
        const BigInt degrees = numerator(angle.Rational());
        const BigRational coefficient = f.Rational();
        if (abs(degrees) > kMaxTrigArgument || abs(coefficient) > kMaxTrigArgument) {
            farOff = true;
            return std::nullopt;
        }
        const auto trig =
            cosine ? ExactNumber::CosDegrees(degrees) : ExactNumber::SinDegrees(degrees);
        if (!trig) {
            farOff = true;
            return std::nullopt;
        }
        return f * (ExactNumber(static_cast<long long>(sign)) * *trig);
    }
};

}  // namespace

EntryValue ReadEntry(std::string_view text) {
    EntryValue r;
    const auto extended = EvaluateExtended(text);
    if (!extended || !RoundToSingle(*extended)) {
        r.Failed = true;
        r.Exact = ExactNumber();
        return r;
    }
    r.Extended = *extended;
    ExactOps ops;
    auto exact = entry_walk::Evaluate(ops, text);
    if (exact && !ops.farOff) r.Exact = std::move(*exact);
    return r;
}

std::string DecimalText(long double value) {
    if (value == 0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.5g", static_cast<double>(value));
    return std::string("≈") + buffer;
}
