/*
 * Renders one tree of math nodes in two ways: as a single line of text and as MathML. Both are
 * recursive walks that switch on the node's kind and build their string bottom-up, with nothing
 * kept between calls. The line has no layout, so Plain decides from the shape of each child where
 * brackets must stand in for a fraction bar, a root's roof or a raised exponent. Markup leaves
 * that to the elements and instead has One wrap operands, so that each takes exactly one place in
 * its parent. A node with too few children gives a short or empty result instead of an
 * out-of-range read.
 */
#include "algebra/math_text.h"

#include <cstddef>

namespace math {

namespace {

bool IsSign(const Node& n) {
    return n.kind == Node::Kind::Symbol && (n.text == "+" || n.text == "−" || n.text == "-" || n.text == "±");
}

// One symbol or letter, which a root, a power or a prime can take without
// brackets.
bool IsAtom(const Node& n) {
    // A row of one child counts as that child, however deeply wrapped, so a root over a row
    // holding just x is «√x», not «√(x)».
    return n.kind == Node::Kind::Number || n.kind == Node::Kind::Variable ||
           (n.kind == Node::Kind::Row && n.children.size() == 1 && IsAtom(n.children.front()));
}

std::string Bracketed(const std::string& s) { return "(" + s + ")"; }

// A row that carries its own brackets round all of it: «(x+1)» as the base
// of a power (not «(x+1)(x-1)»).
bool HasBrackets(const Node& n) {
    // An opening and a closing bracket need at least two children.
    if (n.kind != Node::Kind::Row || n.children.size() < 2) return false;
    int depth = 0;
    for (std::size_t i = 0; i < n.children.size(); ++i) {
        const Node& c = n.children[i];
        if (c.kind != Node::Kind::Symbol) {
            // Something other than a symbol at depth 0 stands outside any bracket, as the 2 in
            // «2(x+1)».
            if (depth == 0) return false;
            continue;
        }
        if (c.text == "(") ++depth;
        if (c.text == ")") --depth;
        // Depth 0 before the last child means the first bracket has already closed, as after the
        // first factor of «(x+1)(x-1)», or that the row starts with another symbol, as in
        // «-(x+1)».
        if (depth == 0 && i + 1 < n.children.size()) return false;
    }
    return depth == 0;
}

std::string Plain(const Node& n);

// Cells are stored row by row: with two columns, row 1, column 0 is child 2. Four cells a, b, c, d
// in two rows give «(a, b; c, d)». A missing cell is left blank but keeps its separators, so the
// later ones don't shift.
std::string PlainMatrix(const Node& n) {
    std::string s = "(";
    for (int r = 0; r < n.rows; ++r) {
        if (r > 0) s += "; ";
        for (int c = 0; c < n.cols; ++c) {
            if (c > 0) s += ", ";
            const std::size_t i = static_cast<std::size_t>(r * n.cols + c);
            if (i < n.children.size()) s += Plain(n.children[i]);
        }
    }
    return s + ")";
}

std::string Plain(const Node& n) {
    switch (n.kind) {
    case Node::Kind::Row: {
        std::string s;
        for (const Node& c : n.children) s += Plain(c);
        return s;
    }
    case Node::Kind::Text:
    case Node::Kind::Number:
    case Node::Kind::Variable:
        return n.text;
    case Node::Kind::Symbol:
        // The facts write the minus as the keyboard's hyphen and a list with
        // a space after its commas.
        if (n.text == "−") return "-";
        if (n.text == ",") return ", ";
        return n.text;
    case Node::Kind::Fraction: {
        if (n.children.size() != 2) return "";
        const Node& top = n.children[0];
        const Node& bottom = n.children[1];
        std::string t = Plain(top);
        std::string b = Plain(bottom);
        // On one line a sum, or a fraction in a fraction, needs its brackets
        // to keep the stacked reading; a denominator that is more than one
        // symbol needs them too («1／(2√3)»).
        if (IsSum(top) || top.kind == Node::Kind::Fraction) t = Bracketed(t);
        // A root is let through bare because its own extent is clear: «1／√3».
        if (!IsAtom(bottom) && bottom.kind != Node::Kind::Root) b = Bracketed(b);
        return t + "／" + b;
    }
    case Node::Kind::Root: {
        if (n.children.empty()) return "√";
        const Node& r = n.children.front();
        // Without brackets «√2x» would read as √2 times x when the root covers both.
        return "√" + (IsAtom(r) ? Plain(r) : Bracketed(Plain(r)));
    }
    case Node::Kind::Power: {
        if (n.children.size() != 2) return "";
        const Node& base = n.children[0];
        const Node& exponent = n.children[1];
        // A matrix and a bracketed row already bring their brackets, so adding more would give
        // «((x+1))^2».
        const bool bareBase = IsAtom(base) || base.kind == Node::Kind::Prime ||
                              base.kind == Node::Kind::Matrix || HasBrackets(base);
        // An exponent made of a minus and a 1 is a row of two, so it becomes «x^(-1)».
        return (bareBase ? Plain(base) : Bracketed(Plain(base))) + "^" +
               (IsAtom(exponent) ? Plain(exponent) : Bracketed(Plain(exponent)));
    }
    case Node::Kind::Prime: {
        if (n.children.empty()) return "′";
        const Node& base = n.children.front();
        return (IsAtom(base) ? Plain(base) : Bracketed(Plain(base))) + "′";
    }
    case Node::Kind::Matrix:
        return PlainMatrix(n);
    case Node::Kind::Function: {
        if (n.children.empty()) return n.text;
        const Node& argument = n.children.front();
        // «sin 30°», but «sin(-30°)»: a bracket is space enough.
        return n.text + (HasBrackets(argument) ? "" : " ") + Plain(argument);
    }
    }
    return "";
}

// Works in one pass over the source, so the & of an entity just written is not escaped again.
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The inner string goes in as it is: node text must pass through Escaped first, while finished
// elements and entities must not.
std::string Element(const char* tag, const std::string& inner) {
    return std::string("<") + tag + ">" + inner + "</" + tag + ">";
}

std::string Markup(const Node& n);

// A child of mfrac, msqrt's neighbours or msup must be one element.
std::string One(const Node& n) {
    // A numerator x+1 would otherwise give mfrac three children in place of one. An empty row also
    // gets its mrow, which holds the place of the missing operand.
    if (n.kind == Node::Kind::Row && n.children.size() != 1) return Element("mrow", Markup(n));
    return Markup(n);
}

std::string Markup(const Node& n) {
    switch (n.kind) {
    case Node::Kind::Row: {
        std::string s;
        for (const Node& c : n.children) s += One(c);
        return s;
    }
    case Node::Kind::Text:
        return Element("mtext", Escaped(n.text));
    case Node::Kind::Symbol:
        return Element("mo", Escaped(n.text));
    case Node::Kind::Number:
        return Element("mn", Escaped(n.text));
    case Node::Kind::Variable:
        return Element("mi", Escaped(n.text));
    case Node::Kind::Fraction:
        if (n.children.size() != 2) return Element("mrow", "");
        return Element("mfrac", One(n.children[0]) + One(n.children[1]));
    case Node::Kind::Root:
        return Element("msqrt", n.children.empty() ? std::string() : One(n.children.front()));
    case Node::Kind::Power:
        if (n.children.size() != 2) return Element("mrow", "");
        return Element("msup", One(n.children[0]) + One(n.children[1]));
    case Node::Kind::Prime:
        // msup needs two children, so a missing base is replaced by an empty mrow.
        return Element("msup", (n.children.empty() ? Element("mrow", "") : One(n.children.front())) +
                                   Element("mo", "′"));
    case Node::Kind::Matrix: {
        std::string rows;
        for (int r = 0; r < n.rows; ++r) {
            std::string cells;
            for (int c = 0; c < n.cols; ++c) {
                const std::size_t i = static_cast<std::size_t>(r * n.cols + c);
                // A missing cell still gets an empty mtd, which keeps the columns aligned.
                cells += Element("mtd", i < n.children.size() ? One(n.children[i]) : std::string());
            }
            rows += Element("mtr", cells);
        }
        return Element("mrow", Element("mo", "(") + Element("mtable", rows) + Element("mo", ")"));
    }
    case Node::Kind::Function:
        // The name, the invisible function application (so that «sin 30°»
        // is read as sin of 30°, not as s·i·n·30°) and the argument's parts.
        return Element("mrow", Element("mi", Escaped(n.text)) + Element("mo", "&#x2061;") +
                                   (n.children.empty() ? std::string() : Markup(n.children.front())));
    }
    return "";
}

}  // namespace

// Starts at the second child because a leading sign makes no sum: «-x» is not one, «-x+1» is.
// Signs deeper down, such as those under a root, don't count.
bool IsSum(const Node& n) {
    if (n.kind != Node::Kind::Row) return false;
    for (std::size_t i = 1; i < n.children.size(); ++i) {
        if (IsSign(n.children[i])) return true;
    }
    return false;
}

std::string PlainText(const Node& node) { return Plain(node); }

std::string MathML(const Node& node) {
    return "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">" + One(node) + "</math>";
}

}  // namespace math
