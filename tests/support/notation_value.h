#pragma once
// Reads back what the facts write, for checks: the value of a number text in
// school notation («(√2+√6)／4», «-3√2／4», «√(3+√2)», «≈1.8566») and of a
// polynomial in x and y in the style of the curve's equation display
// («x^2+2√3／3xy-y», «(1+√2)x^2»), evaluated in extended precision.
// Written independently of the library's printer, so that a printer fault
// shows as a wrong value.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace notation {

class Reader {
public:
    Reader(std::string_view text, long double x, long double y) : s_(text), x_(x), y_(y) {}

    // The value of the whole text; nullopt when it does not read.
    std::optional<long double> Whole() {
        if (Eat("≈")) approximate_ = true;
        const auto v = Sum();
        if (!v || pos_ != s_.size()) return std::nullopt;
        return v;
    }

    bool Approximate() const { return approximate_; }

    // sum := ['-'] product (('+' | '-') product)*
    std::optional<long double> Sum() {
        long double total = 0;
        bool first = true;
        while (true) {
            int sign = 1;
            if (Eat("-")) {
                sign = -1;
            } else if (!first && !Eat("+")) {
                break;
            }
            const auto p = Product();
            if (!p) return std::nullopt;
            total += sign * *p;
            first = false;
            if (pos_ >= s_.size() || (s_[pos_] != '+' && s_[pos_] != '-')) break;
        }
        return total;
    }

private:
    // product := factor+ with «／n» dividing what stands before it.
    std::optional<long double> Product() {
        long double p = 1;
        bool any = false;
        while (pos_ < s_.size()) {
            if (Eat("／")) {
                const auto d = Number();
                if (!d || !any) return std::nullopt;
                p /= *d;
                continue;
            }
            const auto f = Factor();
            if (!f) break;
            p *= *f;
            any = true;
        }
        if (!any) return std::nullopt;
        return p;
    }

    std::optional<long double> Factor() {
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
            std::optional<long double> r;
            if (pos_ < s_.size() && s_[pos_] == '(') {
                r = Factor();
            } else {
                r = Number();
            }
            if (!r || *r < 0) return std::nullopt;
            return std::sqrt(*r);
        }
        if (c == 'x' || c == 'y') {
            ++pos_;
            long double v = c == 'x' ? x_ : y_;
            if (Eat("^")) {
                const auto e = Number();
                if (!e) return std::nullopt;
                v = std::pow(v, *e);
            }
            return v;
        }
        return std::nullopt;
    }

    // Digits, with a decimal point or an exponent for decimals.
    std::optional<long double> Number() {
        const std::size_t start = pos_;
        while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) ||
                                    s_[pos_] == '.' ||
                                    (s_[pos_] == 'e' && pos_ + 1 < s_.size()) ||
                                    ((s_[pos_] == '+' || s_[pos_] == '-') && pos_ > start &&
                                     s_[pos_ - 1] == 'e'))) {
            ++pos_;
        }
        if (pos_ == start) return std::nullopt;
        return std::strtold(std::string(s_.substr(start, pos_ - start)).c_str(), nullptr);
    }

    bool Eat(std::string_view t) {
        if (s_.substr(pos_, t.size()) != t) return false;
        pos_ += t.size();
        return true;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    long double x_, y_;
    bool approximate_ = false;
};

// The value of a number text.
inline std::optional<long double> Value(std::string_view text) {
    return Reader(text, 0, 0).Whole();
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
