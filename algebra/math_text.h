#pragma once
// A piece of mathematics as a teacher writes it on the board: the small
// vocabulary the working needs (rows of symbols, numbers and variables,
// stacked fractions, roots with their bar, raised powers, matrices and column
// vectors in parentheses, Japanese text between them). The working builds
// it (algebra/working.h), the typesetter lays it out on a canvas
// (plane/math_layout.h), and it is also written as plain text (tests, the
// facts' style) and as MathML (the page's copy for screen readers). Plain C++.
#include <cstddef>
#include <string>
#include <vector>

namespace math {

struct Node {
    enum class Kind {
        Row,       // children side by side
        Text,      // words, in the program's Mincho face: 「≠ 0 だから」
        Symbol,    // an operator or a bracket as it stands: "+", "−", "=", "·", "±", "(", ")"
        Number,    // digits, upright: "2", "12"
        Variable,  // a letter in italics: "x", "y", "λ", "t", "i" (the imaginary unit), "E", "O"
        Fraction,  // children: numerator, denominator; stacked
        Root,      // children: the radicand; √ with its bar over it
        Power,     // children: base, exponent; the exponent raised
        Prime,     // children: base; x′
        Matrix,    // children: rows × cols entries, row by row, in parentheses
        Function,  // text: the function's name, upright ("sin", "cos"); children: its argument
    };
    Kind kind = Kind::Row;
    std::string text;  // Text, Symbol, Number, Variable
    std::vector<Node> children;
    int rows = 0, cols = 0;  // Matrix

    bool operator==(const Node&) const = default;
};

// Builders, so that the working reads as the mathematics it writes.
inline Node Row(std::vector<Node> items) { return {Node::Kind::Row, {}, std::move(items)}; }
// The parts of a braced list moved in: a std::initializer_list's parts are
// const and would each be copied, whole subtree and all, at every level a
// working is built up by.
template <std::size_t N>
std::vector<Node> Parts(Node (&&items)[N]) {
    std::vector<Node> v;
    v.reserve(N);
    for (Node& n : items) v.push_back(std::move(n));
    return v;
}
template <std::size_t N>
Node Row(Node (&&items)[N]) {
    return Row(Parts(std::move(items)));
}
inline Node Text(std::string s) { return {Node::Kind::Text, std::move(s), {}}; }
inline Node Sym(std::string s) { return {Node::Kind::Symbol, std::move(s), {}}; }
inline Node Num(std::string digits) { return {Node::Kind::Number, std::move(digits), {}}; }
inline Node Var(std::string name) { return {Node::Kind::Variable, std::move(name), {}}; }
inline Node Frac(Node numerator, Node denominator) {
    return {Node::Kind::Fraction, {}, {std::move(numerator), std::move(denominator)}};
}
inline Node Sqrt(Node radicand) { return {Node::Kind::Root, {}, {std::move(radicand)}}; }
inline Node Pow(Node base, Node exponent) {
    return {Node::Kind::Power, {}, {std::move(base), std::move(exponent)}};
}
inline Node Primed(Node base) { return {Node::Kind::Prime, {}, {std::move(base)}}; }
// A function of an angle as the textbook writes it: «sin 30°», the name
// upright, a thin space, then the argument.
inline Node Fn(std::string name, Node argument) {
    return {Node::Kind::Function, std::move(name), {std::move(argument)}};
}
// An angle in degrees: «30°».
inline Node Degrees(Node number) { return Row({std::move(number), Sym("°")}); }
// Entries row by row; a column vector is a matrix of one column.
inline Node Mat(int rows, int cols, std::vector<Node> entries) {
    Node n{Node::Kind::Matrix, {}, std::move(entries)};
    n.rows = rows;
    n.cols = cols;
    return n;
}
template <std::size_t N>
Node Mat(int rows, int cols, Node (&&entries)[N]) {
    return Mat(rows, cols, Parts(std::move(entries)));
}

// True for a sum at the top level: a row with a sign after its first child
// («1+√2», «2√3−1»; not «−√3／2», which is one term). Such a part is
// bracketed where it stands as a factor or over a fraction bar on one line.
bool IsSum(const Node& node);

// One line of plain text, as the facts write: fractions as «a／b» with
// parentheses where a part is more than one term, roots as «√3» or
// «√(9+8√2)», powers as «x^3», matrices as «(a, b; c, d)», column vectors
// as «(x; y)», a function of an angle as «sin 30°». Deterministic, for tests and for text that must be one line.
std::string PlainText(const Node& node);

// Presentation MathML (<math> … </math>) of the node, for screen readers.
std::string MathML(const Node& node);

}  // namespace math
