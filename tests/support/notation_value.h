#pragma once
// Reads back what the facts write, for checks: the value of a number text in
// school notation («(√2+√6)／4», «-3√2／4», «√(3+√2)», «≈1.8566»), of a
// complex one («(√3+i)／2», «1±√2i», read with ± as + or as -), and of a
// polynomial in x and y in the style of the curve's equation display
// («x^2+2√3／3xy-y», «(1+√2)x^2», «-(1+√5)／2x»). Written independently of
// the library's printer, so that a printer fault shows as a wrong value.
//
// The grammar is one walk, BasicReader, over an arithmetic of choice: extended
// decimals (RealArithmetic, the default), complex decimals
// (ComplexArithmetic), or an exact one such as the Calcium oracle's.

#include <cctype>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace notation {

// Extended decimals; no «i».
struct RealArithmetic {
    using Value = long double;
    long double x = 0, y = 0;

    std::optional<Value> Number(std::string_view digits) const {
        return std::strtold(std::string(digits).c_str(), nullptr);
    }
    Value One() const { return 1; }
    Value Zero() const { return 0; }
    Value Add(Value a, Value b) const { return a + b; }
    Value Negate(Value a) const { return -a; }
    Value Multiply(Value a, Value b) const { return a * b; }
    std::optional<Value> Divide(Value a, Value b) const { return a / b; }
    std::optional<Value> Root(Value a) const {
        if (a < 0) return std::nullopt;
        return std::sqrt(a);
    }
    std::optional<Value> Power(Value a, Value e) const { return std::pow(a, e); }
    std::optional<Value> Variable(char c) const { return c == 'x' ? x : y; }
    std::optional<Value> ImaginaryUnit() const { return std::nullopt; }
};

// Complex decimals: «i» is the imaginary unit; roots only of reals ≥ 0, as
// the notation writes them; no x or y.
struct ComplexArithmetic {
    using Value = std::complex<long double>;

    std::optional<Value> Number(std::string_view digits) const {
        return Value(std::strtold(std::string(digits).c_str(), nullptr), 0);
    }
    Value One() const { return 1; }
    Value Zero() const { return 0; }
    Value Add(Value a, Value b) const { return a + b; }
    Value Negate(Value a) const { return -a; }
    Value Multiply(Value a, Value b) const { return a * b; }
    std::optional<Value> Divide(Value a, Value b) const { return a / b; }
    std::optional<Value> Root(Value a) const {
        if (a.imag() != 0 || a.real() < 0) return std::nullopt;
        return Value(std::sqrt(a.real()), 0);
    }
    std::optional<Value> Power(Value, Value) const { return std::nullopt; }
    std::optional<Value> Variable(char) const { return std::nullopt; }
    std::optional<Value> ImaginaryUnit() const { return Value(0, 1); }
};

template <class Arithmetic>
class BasicReader {
public:
    using Value = typename Arithmetic::Value;

    // plusMinus: what «±» stands for, +1 or -1.
    BasicReader(std::string_view text, Arithmetic arithmetic, int plusMinus = 1)
        : s_(text), a_(std::move(arithmetic)), plusMinus_(plusMinus) {}

    // The value of the whole text; nullopt when it does not read.
    std::optional<Value> Whole() {
        if (Eat("≈")) approximate_ = true;
        const auto v = Sum();
        if (!v || pos_ != s_.size()) return std::nullopt;
        return v;
    }

    bool Approximate() const { return approximate_; }
    bool HadPlusMinus() const { return hadPlusMinus_; }

    // sum := ['-' | '±'] product (('+' | '-' | '±') product)*
    std::optional<Value> Sum() {
        Value total = a_.Zero();
        bool first = true;
        while (true) {
            int sign = 1;
            if (Eat("-")) {
                sign = -1;
            } else if (Eat("±")) {
                sign = plusMinus_;
                hadPlusMinus_ = true;
            } else if (!first && !Eat("+")) {
                break;
            }
            const auto p = Product();
            if (!p) return std::nullopt;
            total = a_.Add(total, sign < 0 ? a_.Negate(*p) : *p);
            first = false;
            if (pos_ >= s_.size() || !(s_[pos_] == '+' || s_[pos_] == '-' || At("±"))) break;
        }
        return total;
    }

private:
    // product := factor+ with «／n» dividing what stands before it.
    std::optional<Value> Product() {
        Value p = a_.One();
        bool any = false;
        while (pos_ < s_.size()) {
            if (Eat("／")) {
                const auto d = Number();
                if (!d || !any) return std::nullopt;
                const auto q = a_.Divide(p, *d);
                if (!q) return std::nullopt;
                p = *q;
                continue;
            }
            const auto f = Factor();
            if (!f) break;
            p = a_.Multiply(p, *f);
            any = true;
        }
        if (!any) return std::nullopt;
        return p;
    }

    std::optional<Value> Factor() {
        if (pos_ >= s_.size()) return std::nullopt;
        const char c = s_[pos_];
        if (std::isdigit(static_cast<unsigned char>(c))) return Number();
        if (c == '(') {
            ++pos_;
            const auto v = Sum();
            if (!v || !Eat(")")) return std::nullopt;
            return v;
        }
        if (Eat("√")) {
            std::optional<Value> r;
            if (pos_ < s_.size() && s_[pos_] == '(') {
                r = Factor();
            } else {
                r = Number();
            }
            if (!r) return std::nullopt;
            return a_.Root(*r);
        }
        if (c == 'i') {
            ++pos_;
            return a_.ImaginaryUnit();
        }
        if (c == 'x' || c == 'y') {
            ++pos_;
            auto v = a_.Variable(c);
            if (!v) return std::nullopt;
            if (Eat("^")) {
                const auto e = Number();
                if (!e) return std::nullopt;
                v = a_.Power(*v, *e);
            }
            return v;
        }
        return std::nullopt;
    }

    // Digits, with a decimal point or an exponent for decimals.
    std::optional<Value> Number() {
        const std::size_t start = pos_;
        while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) ||
                                    s_[pos_] == '.' ||
                                    (s_[pos_] == 'e' && pos_ + 1 < s_.size()) ||
                                    ((s_[pos_] == '+' || s_[pos_] == '-') && pos_ > start &&
                                     s_[pos_ - 1] == 'e'))) {
            ++pos_;
        }
        if (pos_ == start) return std::nullopt;
        return a_.Number(s_.substr(start, pos_ - start));
    }

    bool At(std::string_view t) const { return s_.substr(pos_, t.size()) == t; }

    bool Eat(std::string_view t) {
        if (!At(t)) return false;
        pos_ += t.size();
        return true;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    Arithmetic a_;
    int plusMinus_;
    bool approximate_ = false;
    bool hadPlusMinus_ = false;
};

class Reader : public BasicReader<RealArithmetic> {
public:
    Reader(std::string_view text, long double x, long double y)
        : BasicReader(text, RealArithmetic{x, y}) {}
};

// The value of a number text.
inline std::optional<long double> Value(std::string_view text) {
    return Reader(text, 0, 0).Whole();
}

// The value of a complex number text, «±» read as plusMinus (+1 or -1).
inline std::optional<std::complex<long double>> ComplexValue(std::string_view text,
                                                             int plusMinus = 1) {
    return BasicReader<ComplexArithmetic>(text, ComplexArithmetic{}, plusMinus).Whole();
}

// An equation «left=right» or «left≈right»: left − right at (x, y).
inline std::optional<long double> Residual(std::string_view equation, long double x,
                                           long double y) {
    std::size_t at = equation.find('=');
    std::size_t width = 1;
    if (at == std::string_view::npos) {
        at = equation.find("≈");
        width = std::string_view("≈").size();
    }
    if (at == std::string_view::npos) return std::nullopt;
    const auto left = Reader(equation.substr(0, at), x, y).Whole();
    const auto right = Reader(equation.substr(at + width), x, y).Whole();
    if (!left || !right) return std::nullopt;
    return *left - *right;
}

}  // namespace notation
