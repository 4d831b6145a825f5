// The three hints of an exercise: what to compute first, the formula with
// the question's numbers put in, and the working in full.
#include <utility>

#include "exercise/exact_matrix.h"
#include "exercise/exercise.h"

namespace exercise {
namespace {

using math::Node;

// A number put into a product: «(-2)» where it has a sign.
std::string Factor(const std::string& t) { return !t.empty() && t[0] == '-' ? "(" + t + ")" : t; }

// Rows are parted by a semicolon, the same notation the prompts and the formulas use.
std::string MatrixPlain(const MatrixTexts& m) {
    return "(" + m[0] + ", " + m[1] + "; " + m[2] + ", " + m[3] + ")";
}

// A number raised to a power: «(1／2)^2», «3^2».
std::string Squared(const std::string& t) {
    // Only a bare whole number goes without brackets. A signed one needs them, since -2^2 would
    // read as the negative of a square, and so does a fraction or a root.
    const bool digits = !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
    return (digits ? t : "(" + t + ")") + "^2";
}

// «1·2+2·(-1)»
std::string Dot(const std::string& a, const std::string& x, const std::string& b,
                const std::string& y) {
    // The sum is only written out, not computed: zeros and ones stay visible, so the student sees
    // where each number goes. Factor keeps a minus sign from standing directly after the dot or
    // the plus.
    return Factor(a) + "·" + Factor(x) + "+" + Factor(b) + "·" + Factor(y);
}

// The exact texts of a computed matrix, for the working of the library.
MatrixTexts Texts(const exact::Mat& m) {
    // Make demands keypad texts of the question and the answer, but not of an inverse met on the
    // way. An entry without such a text falls back to ToText, so the working can still be shown.
    MatrixTexts out;
    for (int i = 0; i < 4; ++i) out[i] = exact::KeypadText(m[i]).value_or(m[i].ToText());
    return out;
}

// One entry without an exact value makes the whole matrix unreadable; the callers then leave out
// the steps that need it.
std::optional<exact::Mat> Read(const MatrixTexts& t) {
    exact::Mat m;
    for (int i = 0; i < 4; ++i) {
        const auto v = exact::Value(t[i]);
        if (!v) return std::nullopt;
        m[i] = *v;
    }
    return m;
}

// The answer matrix as the working typesets it.
Node MatrixNode(const MatrixTexts& m) {
    // Relies on the matrix being the last child of the line that MatrixLine builds. A line without
    // children falls back to the plain text form.
    const Node line = MatrixLine({m});
    return line.children.empty() ? math::Text(MatrixPlain(m)) : line.children.back();
}

// A product of two matrices under the question's own names: the factors,
// the sums of products entry by entry, the matrix.
std::vector<WorkingStep> ProductSteps(const std::string& name, const MatrixTexts& l,
                                      const MatrixTexts& r, const MatrixTexts& product,
                                      bool english) {
    // Matrices are stored row by row, so a column of r is r[0], r[2] or r[1], r[3]. For (1, 2; 3,
    // 4) times (0, 1; 1, 0) this writes (1·0+2·1, 1·1+2·0; 3·0+4·1, 3·1+4·0), which is (2, 1; 4,
    // 3).
    const std::string sums = "(" + Dot(l[0], r[0], l[1], r[2]) + ", " + Dot(l[0], r[1], l[1], r[3]) +
                             "; " + Dot(l[2], r[0], l[3], r[2]) + ", " + Dot(l[2], r[1], l[3], r[3]) + ")";
    std::vector<WorkingStep> steps;
    WorkingStep s;
    s.before = math::Text(name);
    s.after = math::Row({MatrixNode(l), MatrixNode(r)});
    steps.push_back(s);
    // The same step is filled anew and copied in each time, so all three keep the name on the left
    // and only the first has no rule.
    s.rule = english ? "Entry by entry" : "成分を計算すると";
    s.after = math::Text(sums);
    steps.push_back(s);
    s.rule = english ? "So" : "よって";
    s.after = MatrixNode(product);
    steps.push_back(s);
    return steps;
}

// The working of another matrix's inverse under that matrix's name: the
// library's inverse working calls its matrix A.
void Rename(Node& n, const std::string& name) {
    // Only a variable that is exactly A is renamed; other kinds of node keep their text even if it
    // contains the letter.
    if (n.kind == Node::Kind::Variable && n.text == "A") n.text = name;
    for (Node& c : n.children) Rename(c, name);
}
void Rename(WorkingStep& s, const std::string& name) {
    Rename(s.before, name);
    Rename(s.after, name);
    // The search goes on from the replaced place, so the loop ends only because the new name no
    // longer matches there, as with P. A name that is or ends in A must not be passed.
    for (std::size_t at = s.rule.find("A の"); at != std::string::npos; at = s.rule.find("A の", at))
        s.rule.replace(at, 1, name);
    // And the English working's «the determinant of A».
    for (std::size_t at = s.rule.find("of A"); at != std::string::npos; at = s.rule.find("of A", at))
        s.rule.replace(at + 3, 1, name);
    // Substeps carry rules and nodes of their own, so the renaming has to go down into them too.
    for (WorkingStep& sub : s.substeps) Rename(sub, name);
}

// One working after another, under one title.
Working Joined(std::string title, Working first, const Working& second) {
    // Only the steps of the second working are taken, its title is dropped. An empty second
    // working adds nothing.
    first.title = std::move(title);
    first.steps.insert(first.steps.end(), second.steps.begin(), second.steps.end());
    return first;
}

// For entries that are pieces of a formula, such as cos θ or 2m, which are set as plain text.
// Matrices of keypad texts go through MatrixNode instead.
Node TextMatrix(const std::array<std::string, 4>& entries) {
    return math::Mat(2, 2, {math::Text(entries[0]), math::Text(entries[1]), math::Text(entries[2]),
                            math::Text(entries[3])});
}

// A step with an empty left side: only the sentence and what follows it.
WorkingStep Line(std::string rule, Node after) {
    WorkingStep s;
    s.before = math::Row({});
    s.rule = std::move(rule);
    s.after = std::move(after);
    return s;
}

// The working of a named transformation: its matrix in general, the
// question's number put in, the matrix.
Working NamedWorking(std::string title, std::string general, Node generalMatrix,
                     std::string putIn, Node putInMatrix, const MatrixTexts& answer, bool english) {
    Working w;
    w.title = std::move(title);
    w.steps.push_back(Line(std::move(general), std::move(generalMatrix)));
    w.steps.push_back(Line(std::move(putIn), std::move(putInMatrix)));
    // The last line shows the exercise's stored answer and does not evaluate the line above, so
    // the working ends in the very entries the exercise holds.
    w.steps.push_back(Line(english ? "So" : "よって", MatrixNode(answer)));
    return w;
}

}  // namespace

// Expects an exercise that came from Make, since the texts are put into the formulas unchecked.
// The switch has no default: a new template without a case here would get empty hints.
Hints HintsOf(const Exercise& e, algebra::Language language) {
    const bool en = language == algebra::Language::English;
    // The words of the window's language.
    const auto say = [en](std::string japanese, std::string english) {
        return en ? std::move(english) : std::move(japanese);
    };
    const Question& q = e.question;
    const MatrixTexts& a = q.a;
    // Points, lines and eigenvalues have two entries, so the other places stay 0. Only templates
    // whose answer is a matrix use this below.
    const MatrixTexts answer = [&] {
        MatrixTexts m{"0", "0", "0", "0"};
        const auto t = e.AnswerTexts();
        for (std::size_t i = 0; i < 4 && i < t.size(); ++i) m[i] = t[i];
        return m;
    }();
    // The determinant with its numbers put in but not worked out: (1, 2; 3, 4) gives 1·4-2·3, and
    // -2 in place of 2 gives 1·4-(-2)·3.
    const std::string det = Factor(a[0]) + "·" + Factor(a[3]) + "-" + Factor(a[1]) + "·" + Factor(a[2]);
    Hints h;
    switch (q.kind) {
    case Template::PointImage: {
        const PointTexts& p = q.from[0];
        h.first = say("行列 A と点の列ベクトルの積 A(x; y) を計算します。",
                      "Multiply the point's column vector by A: A(x; y).");
        // Points are written as columns, with a semicolon. For (1, 2; 3, 4) and (2, -1) the end
        // reads (1·2+2·(-1); 3·2+4·(-1)), which is (0; 2).
        h.formula = "(x′; y′) = " + MatrixPlain(a) + "(" + p[0] + "; " + p[1] + ") = (" +
                    Dot(a[0], p[0], a[1], p[1]) + "; " + Dot(a[2], p[0], a[3], p[1]) + ")";
        h.working = PointImageWorking(a, p, "P", language);
        break;
    }
    case Template::PointPreimage: {
        const PointTexts& p = q.to[0];
        h.first = say("まず A の逆行列 A^(-1) を求めます。移される前の点は A^(-1)(x′; y′) です。",
                      "First find the inverse A^(-1) of A; the point is A^(-1)(x′; y′).");
        // The inverse exchanges a and d and turns the signs of b and c, here by adding or removing
        // a leading minus in the text: (1, 2; 3, 4) becomes (4, -2; -3, 1).
        h.formula = "ad-bc = " + det + say("、", ", ") + "A^(-1) = 1／(ad-bc)·(" + a[3] + ", " +
                    (a[1][0] == '-' ? a[1].substr(1) : "-" + a[1]) + "; " +
                    (a[2][0] == '-' ? a[2].substr(1) : "-" + a[2]) + ", " + a[0] +
                    ")" + say("、", ", ") + "(x; y) = A^(-1)(" + p[0] + "; " + p[1] + ")";
        const auto m = Read(a);
        const auto inv = m ? exact::Inverse(*m) : std::nullopt;
        // The point sought is the image of the given point under the inverse, so the working of an
        // image is reused after that of the inverse. Without a computed inverse the second part is
        // left out.
        h.working = Joined(say("移される前の点", "The point before the transformation"),
                           InverseWorking(a, language),
                           inv ? PointImageWorking(Texts(*inv), p, "", language) : Working{});
        break;
    }
    case Template::Rotation: {
        // The parameter is the bare number of degrees; the sign is added for display only.
        const std::string t = q.parameter + "°";
        h.first = say("点 (1, 0) と点 (0, 1) が回転で移る点を求めます。その 2 点が行列の列になります。",
                      "Find the images of the points (1, 0) and (0, 1) under the rotation; they are "
                      "the columns of the matrix.");
        // The columns (cos, sin) and (-sin, cos) are the images of (1, 0) and (0, 1), as the first
        // hint says.
        h.formula = "(cos " + t + ", -sin " + t + "; sin " + t + ", cos " + t + ")";
        h.working = NamedWorking(
            say("回転の行列", "The matrix of the rotation"),
            say("原点のまわりの θ 回転を表す行列は",
                "The rotation about the origin by θ has the matrix"),
            TextMatrix({"cos θ", "−sin θ", "sin θ", "cos θ"}),
            say("θ = " + t + " を入れると", "Putting θ = " + t),
            TextMatrix({"cos " + t, "−sin " + t, "sin " + t, "cos " + t}), answer, en);
        break;
    }
    case Template::Reflection: {
        const std::string m = q.parameter;
        const std::string m2 = Squared(m);
        h.first = say("点 (1, 0) と点 (0, 1) が直線に関して対称な点に移ることを使います。"
                      "公式 1／(1+m^2)·(1-m^2, 2m; 2m, m^2-1) も使えます。",
                      "Reflect the points (1, 0) and (0, 1) in the line, or use the formula "
                      "1／(1+m^2)·(1-m^2, 2m; 2m, m^2-1).");
        // For m = 2 this reads 1／(1+2^2)·(1-2^2, 2·2; 2·2, 2^2-1), which works out to (-3／5, 4／5;
        // 4／5, 3／5).
        h.formula = "1／(1+" + m2 + ")·(1-" + m2 + ", 2·" + Factor(m) + "; 2·" + Factor(m) + ", " +
                    m2 + "-1)";
        // The fraction stays in front of the matrix in the first two lines and is multiplied in
        // only in the answer.
        h.working = NamedWorking(
            say("対称移動の行列", "The matrix of the reflection"),
            say("直線 y = mx に関する対称移動を表す行列は",
                "The reflection in the line y = mx has the matrix"),
            math::Row({math::Frac(math::Num("1"), math::Text("1+m²")),
                       TextMatrix({"1−m²", "2m", "2m", "m²−1"})}),
            say("m = " + m + " を入れると", "Putting m = " + m),
            math::Row({math::Frac(math::Num("1"), math::Text("1+" + m2)),
                       TextMatrix({"1−" + m2, "2·" + Factor(m), "2·" + Factor(m), m2 + "−1"})}),
            answer, en);
        break;
    }
    case Template::Scaling: {
        const std::string& k = q.parameter;
        // Each axis is scaled unless the scaling is along the other one, so FromOrigin sets both.
        // With k = 3 along y, x is false and y true, and the matrix is (1, 0; 0, 3).
        const bool x = q.scale != Scale::AlongY, y = q.scale != Scale::AlongX;
        const std::string image = std::string("(") + (x ? "kx" : "x") + ", " + (y ? "ky" : "y") + ")";
        h.first = say("点 (x, y) が " + image + " に移ることから、点 (1, 0) と点 (0, 1) が移る点を求めます。",
                      "The point (x, y) goes to " + image +
                          "; find the images of the points (1, 0) and (0, 1).");
        h.formula = std::string("(") + (x ? k : "1") + ", 0; 0, " + (y ? k : "1") + ")";
        h.working = NamedWorking(say("拡大・縮小の行列", "The matrix of the scaling"),
                                 say("点 (x, y) が " + image + " に移るから、行列は",
                                     "The point (x, y) goes to " + image + ", so the matrix is"),
                                 TextMatrix({x ? "k" : "1", "0", "0", y ? "k" : "1"}),
                                 say("k = " + k + " を入れると", "Putting k = " + k),
                                 TextMatrix({x ? k : "1", "0", "0", y ? k : "1"}), answer, en);
        break;
    }
    case Template::TwoPoints: {
        // The points become columns, not rows: (1, 2) and (3, 4) give (1, 3; 2, 4). The images
        // must be laid out the same way, or AP = Q would not hold.
        const MatrixTexts p{q.from[0][0], q.from[1][0], q.from[0][1], q.from[1][1]};
        const MatrixTexts t{q.to[0][0], q.to[1][0], q.to[0][1], q.to[1][1]};
        h.first = say("2 点を列に並べた行列 P と、移った 2 点を並べた行列 Q で AP = Q と書けます。"
                      "まず P の逆行列を求めます。",
                      "With the two points as the columns of P and their images as the columns "
                      "of Q, AP = Q. First find the inverse of P.");
        h.formula = "A" + MatrixPlain(p) + " = " + MatrixPlain(t) + say(" から　A = ", ", so A = ") +
                    MatrixPlain(t) + MatrixPlain(p) + "^(-1)";
        const auto pm = Read(p);
        const auto inv = pm ? exact::Inverse(*pm) : std::nullopt;
        h.working = InverseWorking(p, language);
        h.working.title = say("2 点を移す行列", "The matrix that sends the two points");
        // Done before the steps of the product are appended, because in those A is the matrix
        // asked for and must keep its name.
        for (WorkingStep& s : h.working.steps) Rename(s, "P");
        if (inv) {
            // A step with both sides empty, so that only its sentence links the inverse to the
            // product.
            WorkingStep because;
            because.before = math::Row({});
            because.rule = say("AP = Q だから　A = QP^(-1)", "AP = Q, so A = QP^(-1)");
            because.after = math::Row({});
            h.working.steps.push_back(because);
            // Q stands on the left and the inverse of P on the right; the other order would in
            // general give a different matrix.
            for (WorkingStep& s : ProductSteps("A", t, Texts(*inv), answer, en))
                h.working.steps.push_back(std::move(s));
        }
        break;
    }
    case Template::Inverse:
        h.first = say("まず行列式 ad-bc を計算します。0 でなければ逆行列があります。",
                      "First find the determinant ad-bc; when it is not 0, A has an inverse.");
        h.formula = "ad-bc = " + det + say("、", ", ") + "A^(-1) = 1／(ad-bc)·(d, -b; -c, a)";
        h.working = InverseWorking(a, language);
        break;
    case Template::Product: {
        // Choosing the left and right factor once lets the formula and the working below serve
        // both orders.
        const MatrixTexts& l = q.productAB ? q.a : q.b;
        const MatrixTexts& r = q.productAB ? q.b : q.a;
        const std::string name = q.productAB ? "AB" : "BA";
        h.first = say(name + " の (i, j) 成分は、左の行列の i 行目と右の行列の j 列目の成分どうしの積をたしたものです。",
                      "The (i, j) entry of " + name +
                          " is the sum of the products of row i of the left matrix with column j "
                          "of the right one.");
        // The same four sums as the second step of ProductSteps, so the second hint already shows
        // what the working then adds up.
        h.formula = name + " = (" + Dot(l[0], r[0], l[1], r[2]) + ", " + Dot(l[0], r[1], l[1], r[3]) +
                    "; " + Dot(l[2], r[0], l[3], r[2]) + ", " + Dot(l[2], r[1], l[3], r[3]) + ")";
        h.working.title = say("行列の積", "The product of the matrices");
        h.working.steps = ProductSteps(name, l, r, answer, en);
        break;
    }
    case Template::LineImage: {
        const PointTexts& line = q.line;
        h.first = say("直線上の点 (x, y) が移る点を (x′, y′) とし、逆行列で x, y を x′, y′ で表します。",
                      "Let (x′, y′) be the image of a point (x, y) of the line; write x and y in "
                      "terms of x′ and y′ by the inverse.");
        h.formula = en ? "Put (x; y) = A^(-1)(x′; y′) into " + LineEquation(line[0], line[1]) +
                             " (ad-bc = " + det + ")"
                       : "(x; y) = A^(-1)(x′; y′) を " + LineEquation(line[0], line[1]) +
                             " に代入します（ad-bc = " + det + "）";
        // The line goes in as the last two of four coefficients, with the two before them 0; p
        // must come before q.
        h.working = CurveImageWorking({"0", "0", line[0], line[1]}, a, language);
        break;
    }
    case Template::Eigenvalues:
        h.first = say("固有方程式 λ^2-(a+d)λ+(ad-bc) = 0 を作って解きます。",
                      "Solve the characteristic equation λ^2-(a+d)λ+(ad-bc) = 0.");
        // The first entry opens the bracket and needs none of its own, even with a minus sign. For
        // (1, 2; 2, 1) this reads λ^2-(1+1)λ+(1·1-2·2) = 0, that is λ^2-2λ-3 = 0, with the
        // solutions -1 and 3.
        h.formula = "λ^2-(" + a[0] + "+" + Factor(a[3]) + ")λ+(" + det + ") = 0";
        h.working = EigenWorking(a, language);
        break;
    }
    return h;
}

}  // namespace exercise
