#include "algebra/named_transform.h"

#include <utility>

#include "entry/evaluate.h"
#include "lesson/lesson.h"
#include "lesson/utf8.h"

namespace named {

namespace {

using algebra::Language;

// A matrix of four exact entries, 11, 12, 21, 22.
using Exact4 = std::array<ExactNumber, 4>;

// Enough for any parameter the keypad types: the entries of a reflection in
// y = mx for m of 40 digits take well under a millisecond.
constexpr std::uint64_t kBudgetMilliseconds = 50;

// The widest angle taken, in degrees: a turn either way.
constexpr long long kMaxDegrees = 360;

const char* const kEntryNames[4] = {"(1, 1)", "(1, 2)", "(2, 1)", "(2, 2)"};

NamedMatrix Refused(std::string why) {
    NamedMatrix m;
    m.Why = std::move(why);
    return m;
}

NamedMatrix Given(std::array<std::string, 4> texts) {
    NamedMatrix m;
    m.Texts = std::move(texts);
    return m;
}

// Why the keypad cannot type a text, in English: the first character it has
// no key for, or the keys past those a text may hold (lesson::KeysOf gives
// the Japanese).
std::string EnglishKeyReason(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        for (const std::string_view k : {"Sin", "Cos", "√", "／"})
            if (text.substr(i, k.size()) == k) length = k.size();
        const char c = text[i];
        if (length == 0 && ((c >= '0' && c <= '9') || c == '-')) length = 1;
        if (length == 0) return "no key for “" + lesson::utf8::CharacterAt(text, i) + "”";
        i += length;
    }
    // Every character has a key: the text is longer than a text may be.
    return "at most " + std::to_string(lesson::kMaxKeys) + " keys";
}

// A parameter read as the keypad reads it.
struct Parameter {
    std::string Text;
    std::optional<ExactNumber> Exact;
};

// The parameter text checked: typed on the keypad and a number. `why` gets
// the reason when it is not.
std::optional<Parameter> ReadParameter(std::string_view text, const KindInfo& info,
                                       Language lang, std::string* why) {
    const bool en = lang == Language::English;
    const std::string letter = info.Parameter;
    if (text.empty()) {
        *why = en ? "Enter " + letter : letter + " を入力してください";
        return std::nullopt;
    }
    std::string reason;
    if (!lesson::KeysOf(text, true, &reason)) {
        *why = en ? letter + " = " + std::string(text) + " cannot be typed on the keypad (" +
                        EnglishKeyReason(text) + ")"
                  : letter + " の「" + std::string(text) + "」はキーパッドで打てません（" + reason + "）";
        return std::nullopt;
    }
    const EntryValue value = ReadEntry(text);
    if (value.Failed) {
        *why = en ? letter + " = " + std::string(text) + " is not a number"
                  : letter + " の「" + std::string(text) + "」は数になりません";
        return std::nullopt;
    }
    return Parameter{std::string(text), value.Exact};
}

// The four exact entries written as keypad texts, or the reason one cannot be.
NamedMatrix Written(const Exact4& entries, const std::string& letter, const std::string& param,
                    Language lang) {
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<std::string> t = KeypadText(entries[i]);
        if (!t) {
            if (lang == Language::English)
                return Refused("With " + letter + " = " + param + " the " + kEntryNames[i] +
                               " entry is not a number the keypad types (" + entries[i].ToText() +
                               ")");
            return Refused(letter + " = " + param + " では " + kEntryNames[i] +
                           " 成分がキーパッドで打てる数になりません（" + entries[i].ToText() + "）");
        }
        texts[i] = *t;
    }
    return Given(std::move(texts));
}

// k as an entry: its simplest keypad text, or the text as typed where it has
// none (no exact value, or a sum of roots such as Sin15).
std::optional<std::string> AsEntry(const Parameter& p) {
    if (p.Exact) {
        if (const std::optional<std::string> t = KeypadText(*p.Exact)) return t;
    }
    // As typed: the single it stores must not vanish where the value is not 0.
    const float single = AtaiHyoka(p.Text);
    if (single == 0 && (!p.Exact || !p.Exact->IsZero())) return std::nullopt;
    return p.Text;
}

NamedMatrix Rotation(const Parameter& p, Language lang) {
    const std::string why =
        lang == Language::English
            ? "Enter θ as a whole number of degrees from −" + std::to_string(kMaxDegrees) +
                  " to " + std::to_string(kMaxDegrees)
            : "θ は −" + std::to_string(kMaxDegrees) + " から " + std::to_string(kMaxDegrees) +
                  " までの整数（度）で入力してください";
    if (!p.Exact || !p.Exact->IsRational()) return Refused(why);
    const BigRational q = p.Exact->Rational();
    if (denominator(q) != 1 || abs(numerator(q)) > kMaxDegrees) return Refused(why);
    const long long degrees = numerator(q).convert_to<long long>();
    const long long a = degrees < 0 ? -degrees : degrees;
    if (a % 90 == 0) {
        // cos and sin are 0 and ±1 here: the whole numbers themselves, so
        // that no entry carries the evaluator's rounding of Sin180.
        static constexpr int kCos[4] = {1, 0, -1, 0};
        static constexpr int kSin[4] = {0, 1, 0, -1};
        const int quarter = static_cast<int>(((degrees / 90) % 4 + 4) % 4);
        const ExactNumber c(kCos[quarter]);
        const ExactNumber s(kSin[quarter]);
        return Written({c, -s, s, c}, "θ", p.Text, lang);
    }
    const std::string cosine = "Cos" + std::to_string(a);
    const std::string sine = "Sin" + std::to_string(a);
    if (degrees > 0) return Given({cosine, "-" + sine, sine, cosine});
    return Given({cosine, sine, "-" + sine, cosine});
}

// (1−m², 2m; 2m, m²−1)／(1+m²) or (1, m; m, m²)／(1+m²).
NamedMatrix ThroughLine(const Parameter& p, bool reflection, Language lang) {
    const bool en = lang == Language::English;
    if (!p.Exact) {
        if (en)
            return Refused("m = " + p.Text +
                           " has no exact value (enter it with fractions and √)");
        return Refused("m の「" + p.Text + "」は正確な値が求められません（分数や √ で入力してください）");
    }
    const std::string tooLarge =
        en ? "m = " + p.Text + " is too large" : "m の「" + p.Text + "」は大きすぎます";
    const ExactBudget budget(ExactBudget::ForMilliseconds(kBudgetMilliseconds));
    const ExactNumber& m = *p.Exact;
    const ExactNumber m2 = m * m;
    const std::optional<ExactNumber> unit = ExactNumber::Divide(ExactNumber(1), ExactNumber(1) + m2);
    if (!unit || ExactBudget::Exhausted()) return Refused(tooLarge);
    Exact4 e;
    if (reflection) {
        e = {(ExactNumber(1) - m2) * *unit, ExactNumber(2) * m * *unit, ExactNumber(2) * m * *unit,
             (m2 - ExactNumber(1)) * *unit};
    } else {
        e = {*unit, m * *unit, m * *unit, m2 * *unit};
    }
    if (ExactBudget::Exhausted()) return Refused(tooLarge);
    return Written(e, "m", p.Text, lang);
}

}  // namespace

const std::vector<KindInfo>& Kinds(Language language) {
    static const std::vector<KindInfo> english = {
        {Kind::Rotation, "Rotation about the origin by θ", "θ", "°"},
        {Kind::Reflection, "Reflection in the line y = mx", "m", ""},
        {Kind::ReflectionInXAxis, "Reflection in the x-axis", nullptr, ""},
        {Kind::ReflectionInYAxis, "Reflection in the y-axis", nullptr, ""},
        {Kind::ReflectionInYEqualsX, "Reflection in the line y = x", nullptr, ""},
        {Kind::ScaleX, "Stretch ×k parallel to the x-axis", "k", ""},
        {Kind::ScaleY, "Stretch ×k parallel to the y-axis", "k", ""},
        {Kind::Enlargement, "Enlargement, scale factor k, centre O", "k", ""},
        {Kind::ShearX, "Shear parallel to the x-axis", "k", ""},
        {Kind::ShearY, "Shear parallel to the y-axis", "k", ""},
        {Kind::Projection, "Projection onto the line y = mx", "m", ""},
    };
    if (language == Language::English) return english;
    static const std::vector<KindInfo> kinds = {
        {Kind::Rotation, "原点のまわりの θ 回転", "θ", "°"},
        {Kind::Reflection, "直線 y = mx に関する対称移動", "m", ""},
        {Kind::ReflectionInXAxis, "x 軸に関する対称移動", nullptr, ""},
        {Kind::ReflectionInYAxis, "y 軸に関する対称移動", nullptr, ""},
        {Kind::ReflectionInYEqualsX, "直線 y = x に関する対称移動", nullptr, ""},
        {Kind::ScaleX, "x 軸方向に k 倍", "k", ""},
        {Kind::ScaleY, "y 軸方向に k 倍", "k", ""},
        {Kind::Enlargement, "原点を中心とする k 倍の拡大", "k", ""},
        {Kind::ShearX, "x 軸方向へのずれ（せん断）", "k", ""},
        {Kind::ShearY, "y 軸方向へのずれ（せん断）", "k", ""},
        {Kind::Projection, "直線 y = mx への正射影", "m", ""},
    };
    return kinds;
}

const KindInfo& InfoOf(Kind kind, Language language) {
    for (const KindInfo& k : Kinds(language))
        if (k.Id == kind) return k;
    return Kinds(language).front();  // every kind is in the table
}

std::optional<std::string> KeypadText(const ExactNumber& value) {
    if (value.Terms().size() > 1) return std::nullopt;
    std::string text = value.ToText();
    if (!lesson::KeysOf(text, true)) return std::nullopt;
    const EntryValue back = ReadEntry(text);
    if (back.Failed || !back.Exact || !(*back.Exact == value)) return std::nullopt;
    if ((AtaiHyoka(text) == 0) != value.IsZero()) return std::nullopt;
    return text;
}

NamedMatrix MatrixOf(Kind kind, std::string_view parameterText, Language lang) {
    const KindInfo& info = InfoOf(kind);
    switch (kind) {
        case Kind::ReflectionInXAxis:
            return Given({"1", "0", "0", "-1"});
        case Kind::ReflectionInYAxis:
            return Given({"-1", "0", "0", "1"});
        case Kind::ReflectionInYEqualsX:
            return Given({"0", "1", "1", "0"});
        default:
            break;
    }
    std::string why;
    const std::optional<Parameter> p = ReadParameter(parameterText, info, lang, &why);
    if (!p) return Refused(why);
    if (kind == Kind::Rotation) return Rotation(*p, lang);
    if (kind == Kind::Reflection || kind == Kind::Projection)
        return ThroughLine(*p, kind == Kind::Reflection, lang);

    const std::optional<std::string> k = AsEntry(*p);
    if (!k) {
        if (lang == Language::English)
            return Refused("k = " + p->Text + " is too small to be an entry of a matrix");
        return Refused("k の「" + p->Text + "」は小さすぎて行列の成分になりません");
    }
    switch (kind) {
        case Kind::ScaleX:
            return Given({*k, "0", "0", "1"});
        case Kind::ScaleY:
            return Given({"1", "0", "0", *k});
        case Kind::Enlargement:
            return Given({*k, "0", "0", *k});
        case Kind::ShearX:
            return Given({"1", *k, "0", "1"});
        case Kind::ShearY:
            return Given({"1", "0", *k, "1"});
        default:
            return Refused(lang == Language::English ? "This transformation cannot be made"
                                                     : "この変換は作れません");
    }
}

}  // namespace named
