/*
 * Sets small exercises on 2×2 matrices, works out their exact answers and judges what a student
 * types. A Question carries texts: Draw makes one from a template, a seed and an index, and Make
 * reads those texts through Reading, has Answer compute the values and returns an Exercise whose
 * entries can be typed on the keypad. Prompt and AnswerText put questions and answers into words.
 * Check reads the typed texts, compares them by value with the stored answer, then with the
 * results of known mistakes. Make and Check each open an ExactBudget that stays open for all their
 * exact work.
 */
#include "exercise/exercise.h"

#include <algorithm>
#include <random>
#include <utility>

#include "entry/text.h"
#include "exercise/exact_matrix.h"

namespace exercise {

using exact::Mat;
using exact::Vec;

namespace exact {

// Walks the text key by key, not byte by byte, since √ and ／ take several bytes: «-√3／2» counts as
// 5 keys.
bool Typable(std::string_view text) {
    std::size_t keys = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // step stays 0 when no key matches at i. Refusing at 0 also guarantees that i moves
        // forward, so the loop ends.
        std::size_t step = 0;
        for (std::string_view k : {"Sin", "Cos", "√", "／"})
            if (text.substr(i, k.size()) == k) step = k.size();
        const char c = text[i];
        if (step == 0 && ((c >= '0' && c <= '9') || c == '-')) step = 1;
        if (step == 0) return false;
        i += step;
        // The hundredth key still passes; the next one is refused before the rest of the text is
        // looked at.
        if (++keys > 100) return false;
    }
    return keys > 0;
}

std::optional<ExactNumber> Value(std::string_view text) {
    if (!Typable(text)) return std::nullopt;
    const EntryValue v = ReadEntry(text);
    // The budget is asked after the reading, so a value that came out of a cut-off calculation is
    // refused. With the budget used up, nullopt therefore says nothing about the text itself.
    if (v.Failed || !v.Exact || ExactBudget::Exhausted()) return std::nullopt;
    return v.Exact;
}

std::optional<std::string> KeypadText(const ExactNumber& value) {
    // A sum of several terms is refused before its text is built; the keypad has no plus key.
    if (value.Terms().size() > 1) return std::nullopt;
    std::string text = value.ToText();
    // Reading the text back through Value proves two things at once: the keys can type it, and it
    // means the same number. Like Value, this gives nullopt once the budget is used up.
    const auto back = Value(text);
    if (!back || !(*back == value)) return std::nullopt;
    return text;
}

}  // namespace exact

namespace {

// A question's exact work: small whole numbers take microseconds; a
// teacher's texts of a hundred keys are cut off here.
constexpr std::uint64_t kBudget = ExactBudget::ForMilliseconds(20);

// The position is the link: TemplateName indexes this list by the enumerator's number, and
// TemplateNamed uses the same index in kTemplates. A new template must take the same place in all
// three.
constexpr std::array<std::string_view, 10> kNames = {
    "point-image", "point-preimage", "rotation", "reflection", "scaling",
    "two-points",  "inverse",        "product",  "line-image", "eigenvalues"};

// The semicolon parts the rows: the texts 1, 2, 3, 4 give «(1, 2; 3, 4)».
std::string MatrixPlain(const MatrixTexts& m) {
    return "(" + m[0] + ", " + m[1] + "; " + m[2] + ", " + m[3] + ")";
}
std::string PointPlain(const PointTexts& p) { return "(" + p[0] + ", " + p[1] + ")"; }

// Decides by the texts, not by values, so just the exact texts «0», «1» and «-1» get their short
// forms. Slope «-1» with «3» gives «y = -x+3»; «1／2» with «-1» gives «y = (1／2)x-1».
std::string LinePlain(const std::string& p, const std::string& q) {
    std::string out = "y = ";
    const bool noSlope = p == "0";
    if (!noSlope) {
        if (p == "1") out += "x";
        else if (p == "-1") out += "-x";
        else if (p.find("／") != std::string::npos) out += "(" + p + ")x";
        else out += p + "x";
    }
    // Without a slope the constant is written even when it is 0, so «y = 0» keeps a right-hand
    // side. A negative constant brings its own sign, so no plus goes before it.
    if (noSlope) out += q;
    else if (q != "0") out += (q[0] == '-' ? "" : "+") + q;
    return out;
}

// The line y = mx named as the class names it: the x axis, y = x.
std::string MirrorLine(const std::string& m) {
    if (m == "0") return "x 軸 (y = 0)";
    return "直線 " + LinePlain(m, "0");
}

}  // namespace

// The way into LinePlain from outside, so that callers get the same notation as the prompts and
// the answers.
std::string LineEquation(const std::string& p, const std::string& q) { return LinePlain(p, q); }

namespace {

// Row order, the order in which EntryNames lists a, b, c, d and in which Check compares the
// entries.
std::vector<ExactNumber> Flat(const Mat& m) { return {m[0], m[1], m[2], m[3]}; }
std::vector<ExactNumber> Flat(const Vec& v) { return {v[0], v[1]}; }
// Cosine first, then sine. For 90° (c = 0, s = 1) this is (0, -1; 1, 0), which sends (1, 0) to (0,
// 1).
Mat RotationMatrix(const ExactNumber& c, const ExactNumber& s) { return {c, -s, s, c}; }

// The place of a question's texts while they are read.
class Reading {
public:
    // Once an error is recorded, later calls return nullopt without reading. Answer can thus read
    // all its operands first and test them together, and the message still names the first bad
    // text.
    std::optional<ExactNumber> Number(const std::string& text, const std::string& place) {
        if (!error.empty()) return std::nullopt;
        // Tested before Typable, which refuses an empty text too and would lead to the wrong
        // message.
        if (text.empty()) return Fail(place + "が空です");
        if (!exact::Typable(text)) return Fail(place + "の「" + text + "」はキーパッドで打てません");
        auto v = exact::Value(text);
        if (!v) return Fail(place + "の「" + text + "」は正確な値になりません");
        return v;
    }
    // Stops at the first bad entry. Its place in the message counts from 1 along the rows, so the
    // lower left entry is number 3.
    std::optional<Mat> Matrix(const MatrixTexts& t, const std::string& name) {
        Mat m;
        for (int i = 0; i < 4; ++i) {
            auto v = Number(t[i], "行列 " + name + " の " + std::to_string(i + 1) + " 番目の成分");
            if (!v) return std::nullopt;
            m[i] = *v;
        }
        return m;
    }
    std::optional<Vec> Point(const PointTexts& t, const std::string& name) {
        Vec p;
        for (int i = 0; i < 2; ++i) {
            auto v = Number(t[i], name + "の" + (i == 0 ? "x" : "y") + " 座標");
            if (!v) return std::nullopt;
            p[i] = *v;
        }
        return p;
    }
    // Returns nullopt_t, which converts to any optional, so a function can record the reason and
    // leave in one statement. A reason already recorded is kept.
    std::nullopt_t Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return std::nullopt;
    }
    // Both the flag and the message: empty means that nothing has failed so far.
    std::string error;
};

// The answer of a question, or why there is none.
std::optional<std::vector<ExactNumber>> Answer(const Question& q, Reading& r) {
    // Each case reads its operands, leaves if one is missing, then refuses the questions without a
    // single answer. The order of the values returned must be that of EntryNames for the
    // template's shape.
    switch (q.kind) {
    case Template::PointImage: {
        const auto a = r.Matrix(q.a, "A");
        const auto p = r.Point(q.from[0], "点");
        if (!a || !p) return std::nullopt;
        return Flat(exact::Apply(*a, *p));
    }
    case Template::PointPreimage: {
        const auto a = r.Matrix(q.a, "A");
        const auto p = r.Point(q.to[0], "点");
        if (!a || !p) return std::nullopt;
        // Solves A·x = p as x = A⁻¹·p. With A = (2, 1; 1, 3) and p = (4, 7) the determinant is 5,
        // the adjugate gives (5, 10), and the point is (1, 2).
        const auto inv = exact::Inverse(*a);
        if (!inv) return r.Fail("行列式が 0 なので、移される前の点がひとつに決まりません");
        return Flat(exact::Apply(*inv, *p));
    }
    case Template::Rotation: {
        const auto theta = r.Number(q.parameter, "回転の角");
        if (!theta) return std::nullopt;
        // Judged by value, so 90／2 counts as 45, while 1／2 or √3 is refused. IsRational comes
        // first because the denominator is asked of the rational value.
        if (!theta->IsRational() || boost::multiprecision::denominator(theta->Rational()) != 1)
            return r.Fail("回転の角は度で表した整数にしてください");
        const BigInt deg = boost::multiprecision::numerator(theta->Rational());
        const auto c = ExactNumber::CosDegrees(deg);
        const auto s = ExactNumber::SinDegrees(deg);
        if (!c || !s) return r.Fail("回転の角は 15° の倍数にしてください");
        return Flat(RotationMatrix(*c, *s));
    }
    case Template::Reflection: {
        const auto m = r.Number(q.parameter, "直線 y = mx の m");
        if (!m) return std::nullopt;
        // The matrix is (1 - m², 2m; 2m, m² - 1)／(1 + m²). For m = 2 it is (-3／5, 4／5; 4／5, 3／5);
        // for m = 0 it is (1, 0; 0, -1), the reflection in the x axis.
        const ExactNumber m2 = *m * *m;
        const ExactNumber d = ExactNumber(1) + m2;
        const auto e11 = ExactNumber::Divide(ExactNumber(1) - m2, d);
        const auto e12 = ExactNumber::Divide(ExactNumber(2) * *m, d);
        if (!e11 || !e12) return r.Fail("直線 y = mx の m が正確に計算できません");
        return std::vector<ExactNumber>{*e11, *e12, *e12, -*e11};
    }
    case Template::Scaling: {
        const auto k = r.Number(q.parameter, "k");
        if (!k) return std::nullopt;
        // A factor 0 would flatten the plane onto a line or a point, so it is refused although the
        // matrix could be written down.
        if (k->IsZero()) return r.Fail("k が 0 です");
        if (q.scale == Scale::AlongX) return std::vector<ExactNumber>{*k, 0, 0, 1};
        if (q.scale == Scale::AlongY) return std::vector<ExactNumber>{1, 0, 0, *k};
        return std::vector<ExactNumber>{*k, 0, 0, *k};
    }
    case Template::TwoPoints: {
        const auto p1 = r.Point(q.from[0], "1 つ目の点");
        const auto p2 = r.Point(q.from[1], "2 つ目の点");
        const auto q1 = r.Point(q.to[0], "1 つ目の点が移る点");
        const auto q2 = r.Point(q.to[1], "2 つ目の点が移る点");
        if (!p1 || !p2 || !q1 || !q2) return std::nullopt;
        // The points stand as columns, so the wanted M satisfies M·pm = qm and the inverse must go
        // on the right. With (1, 2) to (3, 1) and (2, 1) to (1, -1), det pm is -3 and M is (-1／3,
        // 5／3; -1, 1).
        const Mat pm{(*p1)[0], (*p2)[0], (*p1)[1], (*p2)[1]};
        const Mat qm{(*q1)[0], (*q2)[0], (*q1)[1], (*q2)[1]};
        // There is no inverse when the two columns are proportional. That covers two equal points
        // and a point at the origin as well.
        const auto inv = exact::Inverse(pm);
        if (!inv) return r.Fail("移す前の 2 点が原点と一直線上にあるので、行列がひとつに決まりません");
        return Flat(exact::Mul(qm, *inv));
    }
    case Template::Inverse: {
        const auto a = r.Matrix(q.a, "A");
        if (!a) return std::nullopt;
        const auto inv = exact::Inverse(*a);
        if (!inv) return r.Fail("行列式が 0 なので、逆行列がありません");
        return Flat(*inv);
    }
    case Template::Product: {
        const auto a = r.Matrix(q.a, "A");
        const auto b = r.Matrix(q.b, "B");
        if (!a || !b) return std::nullopt;
        // The order matters because matrix products do not commute in general; Candidates uses the
        // opposite order as a mistake.
        return Flat(q.productAB ? exact::Mul(*a, *b) : exact::Mul(*b, *a));
    }
    case Template::LineImage: {
        const auto a = r.Matrix(q.a, "A");
        const auto p = r.Number(q.line[0], "直線の傾き");
        const auto c = r.Number(q.line[1], "直線の q");
        if (!a || !p || !c) return std::nullopt;
        if (exact::Det(*a).IsZero())
            return r.Fail("行列式が 0 なので、直線が直線に移るとは限りません");
        // A point (x, px + c) is x·(1, p) + (0, c), so its image is x·dir + at: dir gives the
        // direction and at is one point on the image. For A = (2, 1; 1, 3) and y = x + 2, dir is
        // (3, 4) and at is (2, 6).
        const Vec dir = exact::Apply(*a, {1, *p});
        const Vec at = exact::Apply(*a, {0, *c});
        // Must come before the division: a direction without an x part has no slope.
        if (dir[0].IsZero())
            return r.Fail("像が y 軸に平行な直線になり、y = px + q の形に書けません");
        const auto slope = ExactNumber::Divide(dir[1], dir[0]);
        if (!slope) return r.Fail("像の傾きが計算できません");
        // The intercept follows from the point at: with slope 4／3 and at = (2, 6) it is 6 - 8／3 =
        // 10／3.
        return std::vector<ExactNumber>{*slope, at[1] - *slope * at[0]};
    }
    case Template::Eigenvalues: {
        const auto a = r.Matrix(q.a, "A");
        if (!a) return std::nullopt;
        const ExactNumber tr = (*a)[0] + (*a)[3];
        // Discriminant of λ² - tr·λ + det. For (2, 1; 1, 2) it is 16 - 12 = 4, so the root is 2
        // and the eigenvalues are 1 and 3. A discriminant of 0 passes and gives the same value
        // twice.
        const ExactNumber disc = tr * tr - ExactNumber(4) * exact::Det(*a);
        if (disc.Sign() < 0) return r.Fail("固有値が実数になりません");
        // The root has to be an ExactNumber itself; without one there is no exact answer to
        // compare with.
        const auto root = SquareRootInField(disc);
        if (!root) return r.Fail("固有値がキーパッドで打てる数になりません");
        const auto l1 = ExactNumber::Divide(tr - *root, 2);
        const auto l2 = ExactNumber::Divide(tr + *root, 2);
        if (!l1 || !l2) return r.Fail("固有値が計算できません");
        return std::vector<ExactNumber>{*l1, *l2};
    }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// The draw: std::mt19937_64 is the same sequence on every standard library;
// its raw outputs are reduced here, never through a distribution.

class Dice {
public:
    // Template, seed and index alone fix the sequence. Adding 1 keeps index 0 and the first
    // template from contributing nothing, and the products wrap around modulo 2^64. Changing a
    // constant changes the questions that existing seeds give.
    Dice(Template t, std::uint64_t seed, std::uint64_t index)
        : g_(seed * 0x9E3779B97F4A7C15ULL ^ (index + 1) * 0xBF58476D1CE4E5B9ULL ^
             (static_cast<std::uint64_t>(t) + 1) * 0x94D049BB133111EBULL) {}
    // Both ends are included: for -3 to 3 the span is 7 and the remainders 0 to 6 give -3 to 3. lo
    // must not exceed hi, or the span may become 0 and the remainder undefined.
    int Between(int lo, int hi) {
        const std::uint64_t span = static_cast<std::uint64_t>(hi - lo + 1);
        return lo + static_cast<int>(g_() % span);
    }
    template <class T, std::size_t N>
    const T& Pick(const std::array<T, N>& items) {
        // Uses up one output of the generator. Reordering or lengthening a list changes the
        // questions drawn from it.
        return items[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
    }
    // Takes four outputs, in row order; adding a draw before or between them shifts what follows
    // in the sequence.
    MatrixTexts Matrix(int range) {
        MatrixTexts m;
        for (auto& e : m) e = std::to_string(Between(-range, range));
        return m;
    }
    PointTexts Point(int range) {
        // Inside braces the two draws run from left to right, so x comes first. As arguments of a
        // function call their order would be unspecified, and a seed could give different points
        // under different compilers.
        return {std::to_string(Between(-range, range)), std::to_string(Between(-range, range))};
    }

private:
    // Moves on with each draw and is not reset between attempts.
    std::mt19937_64 g_;
};

// The drawn texts are small whole numbers.
long long Int(const std::string& s) { return TextToInt(s).value_or(0); }
// Works in plain integers through Int, which turns a text that is no integer into 0. It therefore
// suits drawn entries but not parameters such as «1／2».
long long Det(const MatrixTexts& m) { return Int(m[0]) * Int(m[3]) - Int(m[1]) * Int(m[2]); }
std::array<long long, 2> Apply(const MatrixTexts& m, const PointTexts& p) {
    return {Int(m[0]) * Int(p[0]) + Int(m[1]) * Int(p[1]),
            Int(m[2]) * Int(p[0]) + Int(m[3]) * Int(p[1])};
}
// The range of coordinates a drawn image may have, ends included.
bool OnView(long long v) { return v >= -10 && v <= 10; }
// Comparing texts is enough because to_string writes an integer in one way only. A symmetric
// matrix is its own transpose, so working with the transpose would go unnoticed.
bool Symmetric(const MatrixTexts& m) { return m[1] == m[2]; }
bool Zero(const PointTexts& p) { return p[0] == "0" && p[1] == "0"; }

// One attempt at the template's rules; false sends the draw round again.
bool TryDraw(Template t, Dice& d, Question& q) {
    // Clears what a rejected attempt left behind, since Draw passes the same Question in again.
    q = Question();
    q.kind = t;
    switch (t) {
    case Template::PointImage: {
        q.a = d.Matrix(3);
        q.from[0] = d.Point(4);
        // The transpose and the swap must give other points than the answer,
        // so that each mistake has its own answer to be named by; the image
        // lies on the views, where it is drawn.
        const auto image = Apply(q.a, q.from[0]);
        // Unequal image coordinates also exclude the origin as P, where a matrix and its transpose
        // would give the same image.
        return !Symmetric(q.a) && image[0] != image[1] && Det(q.a) != 0 && OnView(image[0]) &&
               OnView(image[1]);
    }
    case Template::PointPreimage: {
        q.a = d.Matrix(3);
        // The answer is drawn first and the question made from its image, so the point to be found
        // has whole coordinates.
        const PointTexts p = d.Point(4);
        const auto image = Apply(q.a, p);
        q.to[0] = {std::to_string(image[0]), std::to_string(image[1])};
        const long long det = Det(q.a);
        // With determinant 1 the inverse equals the adjugate, and a forgotten factor could not be
        // seen. Unequal coordinates of p keep the swapped point apart from the answer.
        return det != 0 && det != 1 && !Symmetric(q.a) && p[0] != p[1] && OnView(image[0]) &&
               OnView(image[1]) && !Zero(p);
    }
    case Template::Rotation: {
        // 0° and 180° are left out because the rotation the other way is the same there. Angles
        // such as 15° are left out because cos 15° = (√6 + √2)／4 is a sum that KeypadText refuses.
        static constexpr std::array<int, 14> kAngles = {30,  45,  60,  90,  120, 135, 150,
                                                        210, 225, 240, 270, 300, 315, 330};
        q.parameter = std::to_string(d.Pick(kAngles));
        return true;
    }
    case Template::Reflection: {
        // Each slope has a rational square, so 1 + m² is rational and the matrix entries stay
        // single terms: √3 gives -1／2 and √3／2.
        static constexpr std::array<const char*, 14> kSlopes = {
            "0", "1", "-1", "2", "-2", "1／2", "-1／2", "3", "-3", "1／3", "√3", "-√3", "√3／3",
            "-√3／3"};
        q.parameter = d.Pick(kSlopes);
        return true;
    }
    case Template::Scaling: {
        static constexpr std::array<Scale, 3> kScales = {Scale::AlongX, Scale::AlongY,
                                                         Scale::FromOrigin};
        // Neither 0, which Answer refuses, nor 1, which would give the identity matrix.
        static constexpr std::array<const char*, 8> kFactors = {"2",   "3",    "-2",   "1／2",
                                                                "1／3", "3／2", "-1／2", "-3"};
        q.scale = d.Pick(kScales);
        q.parameter = d.Pick(kFactors);
        return true;
    }
    case Template::TwoPoints: {
        // The hidden matrix that makes the images. It is not stored in the question; Answer finds
        // it again from the points.
        const MatrixTexts a = d.Matrix(3);
        q.from[0] = d.Point(3);
        q.from[1] = d.Point(3);
        // Points as columns, laid out like pm in Answer, so that dp is the determinant Answer will
        // divide by.
        const MatrixTexts p{q.from[0][0], q.from[1][0], q.from[0][1], q.from[1][1]};
        for (int i = 0; i < 2; ++i) {
            const auto image = Apply(a, q.from[i]);
            if (!OnView(image[0]) || !OnView(image[1])) return false;
            q.to[i] = {std::to_string(image[0]), std::to_string(image[1])};
        }
        const long long dp = Det(p);
        // dp = 0 would leave the matrix undetermined, and at ±1 a forgotten division would change
        // a sign at most.
        return Det(a) != 0 && !Symmetric(a) && dp != 0 && dp != 1 && dp != -1;
    }
    case Template::Inverse: {
        q.a = d.Matrix(4);
        const long long det = Det(q.a);
        // With ad − bc = ±1 the factor 1／(ad − bc) could not be forgotten.
        return det <= -2 || det >= 2;
    }
    case Template::Product: {
        q.a = d.Matrix(3);
        q.b = d.Matrix(3);
        q.productAB = d.Between(0, 1) == 0;
        const Mat a = {Int(q.a[0]), Int(q.a[1]), Int(q.a[2]), Int(q.a[3])};
        const Mat b = {Int(q.b[0]), Int(q.b[1]), Int(q.b[2]), Int(q.b[3])};
        const Mat ab = exact::Mul(a, b), ba = exact::Mul(b, a);
        // Different products let the wrong order be told from the right one, and a product that is
        // not symmetric lets its transpose be told from it. Both products are tested, whichever is
        // asked for.
        return ab != ba && ab != exact::Transpose(ab) && ba != exact::Transpose(ba);
    }
    case Template::LineImage: {
        q.a = d.Matrix(3);
        q.line = {std::to_string(d.Between(-3, 3)), std::to_string(d.Between(-4, 4))};
        // a + b·p is the x part of the image of (1, p). At 0 the image is vertical and Answer
        // would refuse it, as for a = 2, b = -1, p = 2.
        return Det(q.a) != 0 && Int(q.a[0]) + Int(q.a[1]) * Int(q.line[0]) != 0;
    }
    case Template::Eigenvalues: {
        q.a = d.Matrix(4);
        const long long a = Int(q.a[0]), b = Int(q.a[1]), c = Int(q.a[2]), e = Int(q.a[3]);
        // The same number as tr² - 4·det, with e for the lower right entry. For (1, 2; 3, 2) it is
        // 1 + 24 = 25, so r = 5 and the eigenvalues are (3 ± 5)／2, that is -1 and 4.
        const long long disc = (a - e) * (a - e) + 4 * b * c;
        // With b or c equal to 0 the eigenvalues could be read off the diagonal. A discriminant of
        // 0 would give one double value, a negative one no real value.
        if (b == 0 || c == 0 || disc <= 0) return false;
        long long r = 0;
        while (r * r < disc) ++r;
        // Eigenvalues (a + d ± r)／2: a square discriminant keeps them rational.
        return r * r == disc;
    }
    }
    return false;
}

// A fall-back question for each template, sound by construction, for the
// draw that did not meet its rules in many attempts (it never happened in
// the tests' seeds, but the draw must end).
Question Fallback(Template t) {
    Question q;
    q.kind = t;
    q.a = {"2", "1", "1", "3"};
    q.b = {"1", "2", "0", "1"};
    q.from = {{{"1", "2"}, {"2", "1"}}};
    q.to = {{{"3", "1"}, {"1", "-1"}}};
    q.line = {"1", "2"};
    q.parameter = t == Template::Rotation ? "60" : "2";
    // The general matrix (2, 1; 1, 3) has discriminant 5 and eigenvalues with √5, which KeypadText
    // refuses. This one gives 1 and 3.
    if (t == Template::Eigenvalues) q.a = {"2", "1", "1", "2"};
    // (4, 7) is the image of (1, 2) under (2, 1; 1, 3), so the answer is whole.
    if (t == Template::PointPreimage) q.to[0] = {"4", "7"};
    return q;
}

}  // namespace

std::string_view TemplateName(Template t) { return kNames[static_cast<std::size_t>(t)]; }

// Needs the exact spelling; an unknown name gives nullopt, not a default template.
std::optional<Template> TemplateNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return kTemplates[i];
    return std::nullopt;
}

std::string_view ScaleName(Scale s) {
    return s == Scale::AlongX ? "x" : s == Scale::AlongY ? "y" : "origin";
}

std::optional<Scale> ScaleNamed(std::string_view name) {
    // Searches through ScaleName, so the spellings stand in one place and the two directions
    // cannot drift apart.
    for (Scale s : {Scale::AlongX, Scale::AlongY, Scale::FromOrigin})
        if (ScaleName(s) == name) return s;
    return std::nullopt;
}

Shape ShapeOf(Template t) {
    switch (t) {
    case Template::PointImage:
    case Template::PointPreimage: return Shape::Point;
    case Template::LineImage: return Shape::Line;
    case Template::Eigenvalues: return Shape::Eigenvalues;
    // Templates not listed above count as asking for a matrix, so a new one with another kind of
    // answer needs its own case.
    default: return Shape::Matrix;
    }
}

// The length fixes how many entries Check accepts, and the order must be the one in which Answer
// returns its values. The names also appear in the messages about empty or unreadable entries.
std::vector<std::string> EntryNames(Shape s) {
    switch (s) {
    case Shape::Point: return {"x", "y"};
    case Shape::Matrix: return {"a", "b", "c", "d"};
    case Shape::Line: return {"p", "q"};
    case Shape::Eigenvalues: return {"λ₁", "λ₂"};
    }
    return {};
}

std::vector<std::string> Exercise::AnswerTexts() const {
    std::vector<std::string> out;
    // One text for each value, in the order of the answer; the fall-back keeps the places from
    // shifting when KeypadText gives nothing.
    for (const ExactNumber& v : answer) out.push_back(exact::KeypadText(v).value_or(v.ToText()));
    return out;
}

Made Make(const Question& question) {
    // Opened before anything is read, so that reading, computing and the keypad test draw on one
    // limit.
    ExactBudget budget(kBudget);
    Reading r;
    auto answer = Answer(question, r);
    // Asked before the reason in r: a cut-off reading also leaves a message there, which would
    // blame the text instead of the size of the numbers.
    if (ExactBudget::Exhausted()) return {std::nullopt, "数が大きすぎて、正確な答えが求められません"};
    if (!answer) return {std::nullopt, r.error};
    // An answer the student could not type is no exercise, so one such entry, say 1 + √2, turns
    // the whole question down.
    for (const ExactNumber& v : *answer)
        if (!exact::KeypadText(v))
            return {std::nullopt, "答え「" + v.ToText() + "」はキーパッドで打てる数になりません"};
    if (ExactBudget::Exhausted()) return {std::nullopt, "数が大きすぎて、正確な答えが求められません"};
    Exercise e;
    e.question = question;
    e.shape = ShapeOf(question.kind);
    e.answer = std::move(*answer);
    return {std::move(e), {}};
}

Question Draw(Template t, std::uint64_t seed, std::uint64_t index) {
    // Made once, outside the loop: a new Dice for each attempt would repeat the same rejected draw
    // a thousand times.
    Dice dice(t, seed, index);
    Question q;
    for (int attempt = 0; attempt < 1000; ++attempt)
        if (TryDraw(t, dice, q)) return q;
    // Depends on the template alone, so different seeds that end here get the same question.
    return Fallback(t);
}

namespace {

// The mirror line in English: «the x-axis», «the line y = 2x».
std::string MirrorLineEnglish(const std::string& m) {
    if (m == "0") return "the x-axis";
    return "the line " + LinePlain(m, "0");
}

// Prints the question's texts as they stand, without reading or reducing them. The kinds and
// fields used must stay in step with the Japanese wording in Prompt.
std::string PromptEnglish(const Exercise& e) {
    const Question& q = e.question;
    const std::string a = "A = " + MatrixPlain(q.a);
    switch (q.kind) {
    case Template::PointImage:
        return "Find the image of the point P" + PointPlain(q.from[0]) + " under " + a + ".";
    case Template::PointPreimage:
        return "Find the point that " + a + " sends to the point " + PointPlain(q.to[0]) + ".";
    case Template::Rotation:
        return "Find the matrix of the rotation about the origin by " + q.parameter + "°.";
    case Template::Reflection:
        return "Find the matrix of the reflection in " + MirrorLineEnglish(q.parameter) + ".";
    case Template::Scaling:
        if (q.scale == Scale::FromOrigin)
            return "Find the matrix of the enlargement about the origin with scale factor " +
                   q.parameter + ".";
        return std::string("Find the matrix of the stretch parallel to the ") +
               (q.scale == Scale::AlongX ? "x" : "y") + "-axis with scale factor " + q.parameter + ".";
    case Template::TwoPoints:
        return "Find the matrix that sends the point " + PointPlain(q.from[0]) + " to " +
               PointPlain(q.to[0]) + " and the point " + PointPlain(q.from[1]) + " to " +
               PointPlain(q.to[1]) + ".";
    case Template::Inverse: return "Find the inverse of " + a + ".";
    case Template::Product:
        return "For " + a + " and B = " + MatrixPlain(q.b) + ", find the product " +
               (q.productAB ? "AB" : "BA") + ".";
    case Template::LineImage:
        return "Find the image of the line " + LinePlain(q.line[0], q.line[1]) + " under " + a +
               ", in the form y = px + q.";
    case Template::Eigenvalues: return "Find the eigenvalues of " + a + ".";
    }
    return {};
}

}  // namespace

std::string Prompt(const Exercise& e, algebra::Language language) {
    // Any language but English gets the Japanese wording.
    if (language == algebra::Language::English) return PromptEnglish(e);
    const Question& q = e.question;
    const std::string a = "行列 A = " + MatrixPlain(q.a);
    switch (q.kind) {
    case Template::PointImage:
        return a + " で、点 " + PointPlain(q.from[0]) + " が移る点を求めなさい。";
    case Template::PointPreimage:
        return a + " で、点 " + PointPlain(q.to[0]) + " に移される点を求めなさい。";
    case Template::Rotation:
        return "原点のまわりの " + q.parameter + "° の回転を表す行列を求めなさい。";
    case Template::Reflection:
        return MirrorLine(q.parameter) + " に関する対称移動を表す行列を求めなさい。";
    case Template::Scaling:
        if (q.scale == Scale::FromOrigin)
            return "原点を中心とする " + q.parameter + " 倍の拡大を表す行列を求めなさい。";
        return std::string(q.scale == Scale::AlongX ? "x" : "y") + " 軸方向に " + q.parameter +
               " 倍する移動を表す行列を求めなさい。";
    case Template::TwoPoints:
        return "点 " + PointPlain(q.from[0]) + " を点 " + PointPlain(q.to[0]) + " に、点 " +
               PointPlain(q.from[1]) + " を点 " + PointPlain(q.to[1]) +
               " に移す行列を求めなさい。";
    case Template::Inverse: return a + " の逆行列を求めなさい。";
    case Template::Product:
        return a + "、B = " + MatrixPlain(q.b) + " のとき、積 " + (q.productAB ? "AB" : "BA") +
               " を求めなさい。";
    case Template::LineImage:
        return a + " で、直線 " + LinePlain(q.line[0], q.line[1]) +
               " が移る直線を y = px + q の形で求めなさい。";
    case Template::Eigenvalues: return a + " の固有値を求めなさい。";
    }
    return {};
}

MatrixTexts ShownMatrix(const Exercise& e) {
    switch (e.question.kind) {
    case Template::PointImage:
    case Template::PointPreimage:
    case Template::Inverse:
    case Template::LineImage:
    case Template::Eigenvalues:
    case Template::Product: return e.question.a;
    // Where the matrix is what the student must find, the identity is given so that the answer is
    // not shown. A product gives its A, even when BA is asked.
    default: return {"1", "0", "0", "1"};
    }
}

// A list of the wrong length gives an empty text, so v is not indexed past its end.
std::string AnswerText(const Exercise& e, const std::vector<std::string>& v) {
    switch (e.shape) {
    case Shape::Point: return v.size() == 2 ? PointPlain({v[0], v[1]}) : std::string();
    case Shape::Matrix:
        return v.size() == 4 ? MatrixPlain({v[0], v[1], v[2], v[3]}) : std::string();
    case Shape::Line: return v.size() == 2 ? LinePlain(v[0], v[1]) : std::string();
    case Shape::Eigenvalues: return v.size() == 2 ? "λ = " + v[0] + ", " + v[1] : std::string();
    }
    return {};
}

// ---------------------------------------------------------------------------
// The check.

namespace {

using Values = std::vector<ExactNumber>;

// The same answer: entry by entry; the eigenvalues in either order.
bool Same(Shape shape, const Values& typed, const Values& target) {
    // The sizes are compared first because the swapped comparison below indexes both lists.
    if (typed.size() != target.size()) return false;
    if (typed == target) return true;
    return shape == Shape::Eigenvalues && typed.size() == 2 && typed[0] == target[1] &&
           typed[1] == target[0];
}

// Each entry either right or with its sign turned, one turned at least.
bool SignTurned(const Values& typed, const Values& target) {
    if (typed.size() != target.size()) return false;
    bool turned = false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == target[i]) continue;
        // A zero has no sign to turn, so another value in its place is plainly wrong. For the
        // target (3, -4), (3, 4) counts as turned and (3, 5) does not.
        if (target[i].IsZero() || !(typed[i] == -target[i])) return false;
        turned = true;
    }
    // False when all entries are right, so a right answer is not taken for a sign mistake.
    return turned;
}

// The values a mistake would lead to, in the same entry order as the exercise's answer.
struct Candidate {
    Mistake mistake;
    Values values;
};

// The answers of the classic mistakes for the question, most particular
// first; each is named only where it differs from the right answer.
std::vector<Candidate> Candidates(const Exercise& e) {
    std::vector<Candidate> out;
    const Question& q = e.question;
    Reading r;
    const auto a = r.Matrix(q.a, "A");
    Values right = e.answer;
    // Needs two entries in the answer, and transposed below needs four. Check compares the
    // answer's size with the shape before it comes here.
    auto swapped = [&] { return Values{right[1], right[0]}; };
    auto transposed = [&] { return Values{right[0], right[2], right[1], right[3]}; };
    switch (q.kind) {
    case Template::PointImage: {
        const auto p = r.Point(q.from[0], "");
        if (!a || !p) break;
        // For A = (1, 2; 0, 3) and P = (1, 2) the right image is (5, 6), while the transpose gives
        // (1, 8).
        out.push_back({Mistake::Transposed, Flat(exact::Apply(exact::Transpose(*a), *p))});
        out.push_back({Mistake::CoordinatesSwapped, swapped()});
        break;
    }
    case Template::PointPreimage: {
        const auto p = r.Point(q.to[0], "");
        if (!a || !p) break;
        // The adjugate alone gives the answer times the determinant: (5, 10) instead of (1, 2)
        // when the determinant is 5.
        out.push_back({Mistake::InverseWithoutDeterminant, Flat(exact::Apply(exact::Adjugate(*a), *p))});
        if (const auto inv = exact::Inverse(exact::Transpose(*a)))
            out.push_back({Mistake::Transposed, Flat(exact::Apply(*inv, *p))});
        out.push_back({Mistake::CoordinatesSwapped, swapped()});
        break;
    }
    case Template::Rotation: {
        // The rotation by −θ: (cos θ, sin θ; −sin θ, cos θ).
        out.push_back({Mistake::RotationReversed, transposed()});
        break;
    }
    case Template::Reflection:
    case Template::Scaling:
        out.push_back({Mistake::Transposed, transposed()});
        break;
    case Template::TwoPoints: {
        const auto p1 = r.Point(q.from[0], ""), p2 = r.Point(q.from[1], "");
        const auto q1 = r.Point(q.to[0], ""), q2 = r.Point(q.to[1], "");
        if (!p1 || !p2 || !q1 || !q2) break;
        const Mat pm{(*p1)[0], (*p2)[0], (*p1)[1], (*p2)[1]};
        const Mat qm{(*q1)[0], (*q2)[0], (*q1)[1], (*q2)[1]};
        if (const auto inv = exact::Inverse(pm))
            out.push_back({Mistake::OrderSwapped, Flat(exact::Mul(*inv, qm))});
        out.push_back({Mistake::InverseWithoutDeterminant, Flat(exact::Mul(qm, exact::Adjugate(pm)))});
        out.push_back({Mistake::Transposed, transposed()});
        break;
    }
    case Template::Inverse:
        if (!a) break;
        out.push_back({Mistake::InverseWithoutDeterminant, Flat(exact::Adjugate(*a))});
        out.push_back({Mistake::Transposed, transposed()});
        break;
    case Template::Product: {
        const auto b = r.Matrix(q.b, "B");
        if (!a || !b) break;
        out.push_back({Mistake::OrderSwapped, Flat(q.productAB ? exact::Mul(*b, *a) : exact::Mul(*a, *b))});
        out.push_back({Mistake::Transposed, transposed()});
        break;
    }
    case Template::LineImage: {
        Question t = q;
        // Exchanges b and c in the texts and has Answer work the question out again. If that gives
        // nothing, for example because the new image is vertical, no candidate is added.
        t.a = {q.a[0], q.a[2], q.a[1], q.a[3]};
        Reading other;
        if (const auto v = Answer(t, other)) out.push_back({Mistake::Transposed, *v});
        break;
    }
    // A matrix and its transpose have the same eigenvalues, so there is no transposed answer to
    // recognise.
    case Template::Eigenvalues: break;
    }
    return out;
}

}  // namespace

namespace {

std::string MessageInEnglish(const Exercise& e, Mistake m) {
    switch (m) {
    case Mistake::None: return "Right.";
    case Mistake::Transposed:
        // For a matrix the answer itself is transposed; for a point or a line the slip lies in the
        // calculation before it.
        return e.shape == Shape::Matrix ? "That is the transpose of the answer."
                                        : "You used the transpose of the matrix.";
    case Mistake::OrderSwapped:
        if (e.question.kind == Template::Product)
            return e.question.productAB ? "That is BA; the question asks for AB."
                                        : "That is AB; the question asks for BA.";
        return "The product is the wrong way round (the inverse goes on the right).";
    case Mistake::InverseWithoutDeterminant: return "You forgot the factor 1／(ad − bc).";
    case Mistake::RotationReversed: return "That is the rotation the other way.";
    case Mistake::CoordinatesSwapped: return "x and y are swapped.";
    case Mistake::SignTurned: return "A sign is wrong.";
    default: return "Not right.";
    }
}

}  // namespace

std::string MessageOf(const Exercise& e, Mistake m, algebra::Language language) {
    if (language == algebra::Language::English) return MessageInEnglish(e, m);
    // The cases mirror those of MessageInEnglish; a mistake added to one needs its wording in the
    // other, or it falls to the general message.
    switch (m) {
    case Mistake::None: return "正解です";
    case Mistake::Transposed:
        return e.shape == Shape::Matrix ? "行と列が入れかわっています（転置した行列になっています）"
                                        : "行列の行と列を取りちがえて計算しています";
    case Mistake::OrderSwapped:
        if (e.question.kind == Template::Product)
            return e.question.productAB ? "かける順序が逆です（BA になっています）"
                                        : "かける順序が逆です（AB になっています）";
        return "かける順序が逆です（逆行列は右からかけます）";
    case Mistake::InverseWithoutDeterminant: return "1／(ad-bc) をかけていません";
    case Mistake::RotationReversed: return "回転の向きが逆です";
    case Mistake::CoordinatesSwapped: return "x 座標と y 座標が入れかわっています";
    case Mistake::SignTurned: return "正負が逆になっている値があります";
    default: return "違います";
    }
}

Verdict Check(const Exercise& e, const std::vector<std::string>& typed, algebra::Language language) {
    const bool english = language == algebra::Language::English;
    ExactBudget budget(kBudget);
    Verdict v;
    const std::vector<std::string> names = EntryNames(e.shape);
    // Past this point both lists have the length the shape asks for, which the indexing of two
    // eigenvalues further down relies on.
    if (typed.size() != names.size() || e.answer.size() != names.size()) {
        v.message = MessageOf(e, Mistake::Wrong, language);
        return v;
    }
    Values values;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // Comes before Value, which refuses an empty text as well and would have it reported as
        // unreadable. The first entry that fails ends the check.
        if (typed[i].empty()) {
            v.mistake = Mistake::Empty;
            v.message = english ? names[i] + " is empty." : names[i] + " が空です";
            return v;
        }
        // nullopt covers keys the keypad lacks, texts without a value such as 1／0, and work past
        // the budget.
        const auto value = exact::Value(typed[i]);
        if (!value) {
            v.mistake = Mistake::Unreadable;
            v.message = english ? names[i] + ": “" + typed[i] + "” cannot be read as a number."
                                : names[i] + " の「" + typed[i] + "」は数として読めません";
            return v;
        }
        values.push_back(*value);
    }
    // Compares values, not notation, so 2／4 is right where the answer is 1／2.
    if (Same(e.shape, values, e.answer)) {
        v.right = true;
        v.mistake = Mistake::None;
        v.message = MessageOf(e, Mistake::None, language);
        const std::vector<std::string> simplified = e.AnswerTexts();
        // The eigenvalues typed in either order are as simplified.
        const bool asSimplified =
            typed == simplified ||
            (e.shape == Shape::Eigenvalues && typed[0] == simplified[1] && typed[1] == simplified[0]);
        // Filled when the value is right but written differently: 2／4 is accepted and 1／2 is
        // offered as its simpler form.
        if (!asSimplified) v.simplified = AnswerText(e, simplified);
        return v;
    }
    // The first match names the mistake, so the order in Candidates decides between mistakes with
    // equal values. This runs before the sign test because a reversed rotation also differs just
    // in signs and deserves the more precise name.
    for (const Candidate& c : Candidates(e)) {
        if (Same(e.shape, c.values, e.answer) || !Same(e.shape, values, c.values)) continue;
        v.mistake = c.mistake;
        v.message = MessageOf(e, c.mistake, language);
        return v;
    }
    bool turned = SignTurned(values, e.answer);
    // Eigenvalues may be typed in either order, so the signs are tried both ways. For the answer
    // -1, 4 the entries 4, 1 fail as typed, but exchanged to 1, 4 they show one turned sign.
    if (e.shape == Shape::Eigenvalues && !turned)
        turned = SignTurned({values[1], values[0]}, e.answer);
    v.mistake = turned ? Mistake::SignTurned : Mistake::Wrong;
    v.message = MessageOf(e, v.mistake, language);
    return v;
}

}  // namespace exercise
