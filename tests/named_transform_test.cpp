// The matrices a teacher names: a table of kinds and parameters against the
// texts they give, each text read back exactly and checked against what the
// kind is (a reflection's square is E and it fixes its line, a projection's
// square is itself, a rotation is (cos θ, −sin θ; sin θ, cos θ)), the
// names the facts give them, and the parameters that are refused.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "algebra/named_transform.h"
#include "algebra/transform_facts.h"
#include "board/typed_matrix.h"
#include "lesson/lesson.h"

namespace {

using named::Kind;
using Texts = std::array<std::string, 4>;
using Exact4 = std::array<ExactNumber, 4>;

// One row of the main table. The three tests that loop over it check the texts, the exact values
// and the English results, so a new row has to hold in all of them.
struct NamedCase {
    const char* name;
    Kind kind;
    // Typed as on the keypad, with the full-width «／» as the fraction bar; empty for the three
    // reflections in a fixed line, which take no parameter.
    const char* parameter;
    // Row by row: entries 11, 12, 21, 22. They are compared as strings, so an equal value in
    // another notation fails: a stretch by 2／4 has to come back as 1／2.
    Texts expected;
    // The kind as the facts line names the matrix, or empty to leave it.
    const char* factsKind;
};

// The entries can be checked by hand. A reflection in y = mx has (1−m²)／(1+m²) and 2m／(1+m²) in
// its top row: m = 2 gives -3／5 and 4／5, and m = Cos45, with m² = 1／2, gives 1／3 and 2√2／3. A
// projection has 1, m, m and m² over 1+m²: m = 2 gives 1／5, 2／5, 2／5, 4／5.
const NamedCase kCases[] = {
    {"rotation_30", Kind::Rotation, "30", {"Cos30", "-Sin30", "Sin30", "Cos30"},
     "原点のまわりの 30° 回転"},
    {"rotation_minus_45_turns_the_signs", Kind::Rotation, "-45",
     {"Cos45", "Sin45", "-Sin45", "Cos45"}, "原点のまわりの -45° 回転"},
    {"rotation_leading_zero_dropped", Kind::Rotation, "060", {"Cos60", "-Sin60", "Sin60", "Cos60"},
     "原点のまわりの 60° 回転"},
    {"rotation_20_as_typed", Kind::Rotation, "20", {"Cos20", "-Sin20", "Sin20", "Cos20"}, ""},
    {"rotation_150", Kind::Rotation, "150", {"Cos150", "-Sin150", "Sin150", "Cos150"},
     "原点のまわりの 150° 回転"},
    {"rotation_90_whole_numbers", Kind::Rotation, "90", {"0", "-1", "1", "0"},
     "原点のまわりの 90° 回転"},
    {"rotation_minus_90", Kind::Rotation, "-90", {"0", "1", "-1", "0"}, ""},
    {"rotation_180", Kind::Rotation, "180", {"-1", "0", "0", "-1"}, "原点に関する対称移動"},
    {"rotation_270", Kind::Rotation, "270", {"0", "1", "-1", "0"}, ""},
    {"rotation_0", Kind::Rotation, "0", {"1", "0", "0", "1"}, "恒等変換"},
    {"rotation_360", Kind::Rotation, "360", {"1", "0", "0", "1"}, "恒等変換"},
    {"rotation_angle_as_a_fraction_of_whole_degrees", Kind::Rotation, "60／2",
     {"Cos30", "-Sin30", "Sin30", "Cos30"}, ""},

    {"reflection_in_y_2x", Kind::Reflection, "2", {"-3／5", "4／5", "4／5", "3／5"},
     "直線 y=2x に関する対称移動"},
    {"reflection_in_y_root3x", Kind::Reflection, "√3", {"-1／2", "√3／2", "√3／2", "1／2"},
     "直線 y=√3x に関する対称移動"},
    {"reflection_in_y_x_over_root3", Kind::Reflection, "1／√3", {"1／2", "√3／2", "√3／2", "-1／2"},
     ""},
    {"reflection_slope_cos45", Kind::Reflection, "Cos45", {"1／3", "2√2／3", "2√2／3", "-1／3"}, ""},
    {"reflection_slope_minus_half", Kind::Reflection, "-1／2", {"3／5", "-4／5", "-4／5", "-3／5"},
     "直線 y=-1／2x に関する対称移動"},
    {"reflection_slope_0_is_the_x_axis", Kind::Reflection, "0", {"1", "0", "0", "-1"},
     "直線 y=0 に関する対称移動"},
    {"reflection_slope_1", Kind::Reflection, "1", {"0", "1", "1", "0"}, "直線 y=x に関する対称移動"},
    {"reflection_in_the_x_axis", Kind::ReflectionInXAxis, "", {"1", "0", "0", "-1"},
     "直線 y=0 に関する対称移動"},
    {"reflection_in_the_y_axis", Kind::ReflectionInYAxis, "", {"-1", "0", "0", "1"},
     "直線 x=0 に関する対称移動"},
    {"reflection_in_y_x", Kind::ReflectionInYEqualsX, "", {"0", "1", "1", "0"},
     "直線 y=x に関する対称移動"},

    {"scale_x_3", Kind::ScaleX, "3", {"3", "0", "0", "1"}, ""},
    {"scale_x_simplified", Kind::ScaleX, "2／4", {"1／2", "0", "0", "1"}, ""},
    {"scale_y_minus_2", Kind::ScaleY, "-2", {"1", "0", "0", "-2"}, ""},
    {"enlargement_root8", Kind::Enlargement, "√8", {"2√2", "0", "0", "2√2"},
     "原点を中心とする 2√2 倍の拡大・縮小"},
    {"enlargement_cos20_as_typed", Kind::Enlargement, "Cos20", {"Cos20", "0", "0", "Cos20"}, ""},
    {"enlargement_sin15_as_typed", Kind::Enlargement, "Sin15", {"Sin15", "0", "0", "Sin15"}, ""},
    {"shear_x_cos60", Kind::ShearX, "Cos60", {"1", "1／2", "0", "1"}, ""},
    {"shear_y_minus_3", Kind::ShearY, "-3", {"1", "0", "-3", "1"}, ""},

    {"projection_onto_y_2x", Kind::Projection, "2", {"1／5", "2／5", "2／5", "4／5"},
     "直線 y=2x への正射影"},
    {"projection_onto_y_root3x", Kind::Projection, "√3", {"1／4", "√3／4", "√3／4", "3／4"}, ""},
    {"projection_onto_the_x_axis", Kind::Projection, "0", {"1", "0", "0", "0"}, ""},
};

// Reads four texts back into exact numbers, all or nothing: one entry that fails to read or has no
// exact value leaves the whole matrix without a result. The caller decides whether that is a skip
// or a failure.
std::optional<Exact4> ExactOf(const Texts& t) {
    Exact4 m;
    for (std::size_t i = 0; i < 4; ++i) {
        const EntryValue v = ReadEntry(t[i]);
        if (v.Failed || !v.Exact) return std::nullopt;
        m[i] = *v.Exact;
    }
    return m;
}

// Both matrices are stored row by row, so the result is a·b, the transform b followed by a. The
// callers only square a matrix, where the order makes no difference.
Exact4 Product(const Exact4& a, const Exact4& b) {
    return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
            a[2] * b[1] + a[3] * b[3]};
}

// M·(x, y).
std::array<ExactNumber, 2> Image(const Exact4& m, const ExactNumber& x, const ExactNumber& y) {
    // The images of (1, 0) and (0, 1) are the two columns, (m[0], m[2]) and (m[1], m[3]); the
    // stretch and shear checks below use this to fix all four entries.
    return {m[0] * x + m[1] * y, m[2] * x + m[3] * y};
}

const Exact4 kE = {ExactNumber(1), ExactNumber(0), ExactNumber(0), ExactNumber(1)};

// Unchecked: the text must have an exact value. The kinds with an empty parameter therefore must
// not reach this call, and ExpectIsTheKind runs only once the matrix itself has been read back
// exactly.
ExactNumber Param(const char* text) { return *ReadEntry(text).Exact; }

// What the kind is, checked on the exact matrix: by its definition, not by
// the formula that made it.
void ExpectIsTheKind(Kind kind, const char* parameter, const Exact4& m) {
    // A default-constructed number serves as 0 here.
    const ExactNumber zero, one(1);
    // There is no default branch, so a kind added to the enum needs its own case here; without one
    // its matrices would go through with nothing checked.
    switch (kind) {
        case Kind::Rotation: {
            // The numerator alone is the angle because an accepted angle is a whole number once
            // reduced: 60／2 is 30 over 1. An angle such as 1／2 is refused before it gets this far.
            const BigInt degrees = numerator(Param(parameter).Rational());
            // Dereferencing is allowed because the caller has already found exact values for all
            // four texts, and those of a rotation are this cosine and sine.
            const ExactNumber c = *ExactNumber::CosDegrees(degrees);
            const ExactNumber s = *ExactNumber::SinDegrees(degrees);
            // The sign of the angle is carried by s: for -45 it is negative, so the upper right
            // entry becomes positive, as the table's Sin45 without a minus has it.
            EXPECT_EQ(m, (Exact4{c, -s, s, c}));
            break;
        }
        case Kind::Reflection:
        case Kind::ReflectionInXAxis:
        case Kind::ReflectionInYAxis:
        case Kind::ReflectionInYEqualsX: {
            // Not enough alone, since E and the half turn also have the square E; the determinant
            // on the next line rules those two out.
            EXPECT_EQ(Product(m, m), kE) << "a reflection twice is E";
            EXPECT_EQ(m[0] * m[3] - m[1] * m[2], ExactNumber(-1));
            // A skew reflection such as (1, 1; 0, -1) also has the square E and the determinant
            // -1, but it is not symmetric and fails here.
            EXPECT_EQ(m[1], m[2]) << "symmetric: the reflection is orthogonal";
            // The direction of its line stays.
            std::array<ExactNumber, 2> d = {one, zero};
            // The line y = mx has the direction (1, m). For m = 2 the matrix (-3／5, 4／5; 4／5, 3／5)
            // takes (1, 2) to (-3／5 + 8／5, 4／5 + 6／5) = (1, 2). The starting value (1, 0) already
            // suits the x-axis.
            if (kind == Kind::Reflection) d = {one, Param(parameter)};
            // The y-axis has no slope, so its direction is given outright.
            if (kind == Kind::ReflectionInYAxis) d = {zero, one};
            if (kind == Kind::ReflectionInYEqualsX) d = {one, one};
            // Tells the mirror line from its perpendicular: -M passes the three checks above just
            // as M does, but turns this direction round.
            EXPECT_EQ(Image(m, d[0], d[1]), d);
            break;
        }
        case Kind::Projection: {
            // E and the zero matrix satisfy this as well. The fixed direction below excludes zero,
            // and the perpendicular sent to the origin excludes E.
            EXPECT_EQ(Product(m, m), m) << "a projection twice is itself";
            const ExactNumber slope = Param(parameter);
            EXPECT_EQ(Image(m, one, slope), (std::array<ExactNumber, 2>{one, slope}));
            // (-m, 1) is at right angles to (1, m). A slanting projection onto the same line would
            // pass the two checks above and fail only here. For m = 2 the first coordinate is
            // 1／5·(-2) + 2／5·1 = 0.
            EXPECT_EQ(Image(m, -slope, one), (std::array<ExactNumber, 2>{zero, zero}))
                << "the perpendicular goes to the origin";
            break;
        }
        case Kind::ScaleX:
        case Kind::ScaleY:
        case Kind::Enlargement: {
            const ExactNumber k = Param(parameter);
            // A stretch along one axis leaves the other factor at 1, while an enlargement takes k
            // on both. Comparing whole images also requires the entries off the diagonal to be 0.
            const ExactNumber kx = kind == Kind::ScaleY ? one : k;
            const ExactNumber ky = kind == Kind::ScaleX ? one : k;
            EXPECT_EQ(Image(m, one, zero), (std::array<ExactNumber, 2>{kx, zero}));
            EXPECT_EQ(Image(m, zero, one), (std::array<ExactNumber, 2>{zero, ky}));
            break;
        }
        case Kind::ShearX:
        case Kind::ShearY: {
            const ExactNumber k = Param(parameter);
            const bool x = kind == Kind::ShearX;
            // The axis of the shear stays; the other unit vector moves along it by k.
            EXPECT_EQ(Image(m, x ? one : zero, x ? zero : one),
                      (std::array<ExactNumber, 2>{x ? one : zero, x ? zero : one}));
            // With k = 1／2 the shear along x takes (0, 1) to (1／2, 1); with k = -3 the shear along
            // y takes (1, 0) to (1, -3).
            EXPECT_EQ(Image(m, x ? zero : one, x ? one : zero),
                      (std::array<ExactNumber, 2>{x ? k : one, x ? one : k}));
            break;
        }
    }
}

TEST(NamedTransform, EachKindAndParameterGivesItsSimplestKeypadTexts) {
    for (const NamedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const named::NamedMatrix got = named::MatrixOf(c.kind, c.parameter);
        // A refusal ends the whole test, not just this row, because the checks that follow are
        // about the texts of an accepted matrix.
        ASSERT_TRUE(got.Ok()) << got.Why;
        EXPECT_EQ(got.Texts, c.expected);
        for (const std::string& t : got.Texts) {
            std::string why;
            // The texts are meant for the keypad, so each one must also split into its keys; on
            // failure the reason is printed beside the text.
            EXPECT_TRUE(lesson::KeysOf(t, true, &why)) << t << ": " << why;
        }
        if (*c.factsKind) {
            // The facts see only the texts, not the kind that made them, so the name follows the
            // matrix: the rotation by 180° is called the symmetry about the origin, and slope 0
            // gets the same name as the reflection in the x-axis.
            const TransformFacts facts = ComputeTransformFacts({"0", "0", "0", "0"}, got.Texts);
            EXPECT_EQ(facts.Kind, c.factsKind);
        }
    }
}

TEST(NamedTransform, EveryExactMatrixReadBackIsTheKindItIsNamed) {
    int exact = 0;
    for (const NamedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const named::NamedMatrix got = named::MatrixOf(c.kind, c.parameter);
        ASSERT_TRUE(got.Ok()) << got.Why;
        const std::optional<Exact4> m = ExactOf(got.Texts);
        // Cos20 and its kin have no exact value: the texts are the typed ones.
        if (!m) continue;
        ++exact;
        ExpectIsTheKind(c.kind, c.parameter, *m);
    }
    // Rows without an exact value are skipped above, so this keeps the test from passing with
    // hardly anything checked, should the texts stop reading back exactly.
    EXPECT_GT(exact, 25);
}

// Each slope is a fraction times at most one root, so m² is a fraction and every entry stays a
// single term. For 3／√7, m² is 9／7, and the reflection's top row is -1／8 and 3√7／8.
TEST(NamedTransform, ReflectionsAndProjectionsOverManySlopesStayExactAndTrue) {
    // Slopes as a class types them, whole, fractions and roots over roots.
    const char* slopes[] = {"3",    "-2",     "1／3", "-5／2",  "√2",   "-√5",  "2√3／3", "√3／3",
                            "1／√2", "3／√7", "√6／2", "-4√2／3", "√10", "7／4",  "12",    "Cos30",
                            "Sin45", "2Cos60"};
    for (const char* m : slopes) {
        for (const Kind kind : {Kind::Reflection, Kind::Projection}) {
            SCOPED_TRACE(std::string(m) + (kind == Kind::Reflection ? " reflection" : " projection"));
            const named::NamedMatrix got = named::MatrixOf(kind, m);
            ASSERT_TRUE(got.Ok()) << got.Why;
            const std::optional<Exact4> exact = ExactOf(got.Texts);
            // Unlike in the table test, a missing exact value is a failure here: no slope in the
            // list may be passed over.
            ASSERT_TRUE(exact);
            ExpectIsTheKind(kind, m, *exact);
            // Simplest form: each text is the school notation of its value.
            for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(got.Texts[i], (*exact)[i].ToText());
        }
    }
}

struct RefusedCase {
    const char* name;
    Kind kind;
    // A std::string rather than a literal, because some rows build a long run of digits.
    std::string parameter;
    // Only a fragment is matched, enough to tell one reason for refusing from another.
    const char* says;  // a part of the message
};

// Several rows sit at a limit. 360 is accepted in the table above and 361 is not; one digit more
// than kMaxKeys is too many; 1 with 40 zeros is past the largest single, about 3.4×10^38, and 1
// over 1 with 50 zeros is below the smallest. The slope Sin15 gives (15 + 8√3)／33 as its first
// entry, a sum that is not one keypad number.
const RefusedCase kRefused[] = {
    {"empty_angle", Kind::Rotation, "", "θ を入力してください"},
    {"angle_not_whole", Kind::Rotation, "1／2", "整数（度）"},
    {"angle_a_root", Kind::Rotation, "√2", "整数（度）"},
    {"angle_past_a_turn", Kind::Rotation, "361", "整数（度）"},
    {"angle_past_a_turn_back", Kind::Rotation, "-400", "整数（度）"},
    {"angle_of_sin", Kind::Rotation, "Sin30", "整数（度）"},
    {"angle_without_a_key", Kind::Rotation, "3.5", "キーパッドで打てません"},
    {"empty_slope", Kind::Reflection, "", "m を入力してください"},
    {"slope_divided_by_zero", Kind::Reflection, "1／0", "数になりません"},
    {"slope_root_of_a_negative", Kind::Projection, "√-2", "数になりません"},
    {"slope_without_an_exact_value", Kind::Reflection, "Cos20", "正確な値"},
    {"slope_whose_entries_are_sums", Kind::Reflection, "Sin15", "キーパッドで打てる数になりません"},
    {"projection_entries_are_sums", Kind::Projection, "Cos15", "キーパッドで打てる数になりません"},
    // 1−m² and 1+m² of 60 digits each: past the keys a text may hold.
    {"slope_too_long_for_the_entries", Kind::Reflection, "123456789012345678901234567890",
     "キーパッドで打てる数になりません"},
    {"empty_factor", Kind::ScaleX, "", "k を入力してください"},
    {"factor_too_many_keys", Kind::Enlargement, std::string(lesson::kMaxKeys + 1, '1'),
     "キーパッドで打てません"},
    {"factor_past_a_single", Kind::Enlargement, "1" + std::string(40, '0'), "数になりません"},
    {"factor_that_vanishes_in_a_single", Kind::ScaleY, "1／1" + std::string(50, '0'),
     "小さすぎて"},
    {"shear_of_a_second_bar", Kind::ShearX, "1／2／3", "数になりません"},
    {"shear_of_a_stray_letter", Kind::ShearY, "2x", "キーパッドで打てません"},
};

TEST(NamedTransform, BadParametersAreRefusedWithTheirReason) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        const named::NamedMatrix got = named::MatrixOf(c.kind, c.parameter);
        EXPECT_FALSE(got.Ok());
        EXPECT_NE(got.Why.find(c.says), std::string::npos) << got.Why;
    }
}

TEST(NamedTransform, KindsWithoutAParameterIgnoreIt) {
    for (const Kind kind : {Kind::ReflectionInXAxis, Kind::ReflectionInYAxis,
                            Kind::ReflectionInYEqualsX}) {
        // A null parameter name is how a kind says that it takes none; whoever prints the name has
        // to allow for it.
        EXPECT_EQ(named::InfoOf(kind).Parameter, nullptr);
        EXPECT_EQ(named::MatrixOf(kind, "garbage").Texts, named::MatrixOf(kind, "").Texts);
        // Equal texts on the line above would not by themselves show that the call succeeded.
        EXPECT_TRUE(named::MatrixOf(kind, "garbage").Ok());
    }
    // Addresses are compared, not contents: InfoOf must return the very element of the list that
    // Kinds() gives, not a copy, and the list must stay in place between calls.
    for (const named::KindInfo& k : named::Kinds())
        EXPECT_EQ(&named::InfoOf(k.Id), &k) << k.Name;
}

TEST(NamedTransform, KeypadTextIsTheSchoolNotationOfOneTermOnly) {
    // The arguments are the factor and the number under the root: (1, 2) is √2, and (1／2, 3)
    // further down is √3／2.
    const ExactNumber r2 = ExactNumber::FromSquareFreeTerm(1, 2);
    const ExactNumber r3 = ExactNumber::FromSquareFreeTerm(1, 3);
    EXPECT_EQ(named::KeypadText(ExactNumber(0)), "0");
    EXPECT_EQ(named::KeypadText(ExactNumber(BigRational(-3, 5))), "-3／5");
    EXPECT_EQ(named::KeypadText(ExactNumber::FromSquareFreeTerm(BigRational(1, 2), 3)), "√3／2");
    EXPECT_EQ(named::KeypadText(ExactNumber(-2) * r3), "-2√3");
    EXPECT_EQ(named::KeypadText(r2 + r3), std::nullopt) << "a sum of roots has no key";
    EXPECT_EQ(named::KeypadText(ExactNumber(-10)), "-10");
    // Builds 10^40, which no finite single can hold.
    BigInt huge = 1;
    for (int i = 0; i < 40; ++i) huge *= 10;
    EXPECT_EQ(named::KeypadText(ExactNumber(BigRational(huge))), std::nullopt)
        << "past the single range";
    EXPECT_EQ(named::KeypadText(ExactNumber(BigRational(BigInt(1), huge))), std::nullopt)
        << "0 in a single";
}

// The texts go on the board through the keypad's own flow: the singles are
// those 決定 stores, and a text the keypad cannot type leaves no board at all.
// Kana, kanji or the Japanese brackets (U+3000 to U+9FFF lead with the
// bytes E3 to E9): a Japanese word left in an English text. The keypad's
// full-width «／» (U+FF0F) is not among them.
bool HasJapanese(const std::string& text) {
    // The bytes are taken as unsigned because a plain char may be signed, and then none would
    // reach 0xE3. In UTF-8 the following bytes of a character lie between 0x80 and 0xBF, so only
    // lead bytes can match; θ, √, × and the curly quotes begin with lower ones and pass.
    for (const unsigned char c : text)
        if (c >= 0xE3 && c <= 0xE9) return true;
    return false;
}

TEST(NamedTransform, InEnglishTheSameTextsUnderEnglishNames) {
    for (const NamedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const named::NamedMatrix en = named::MatrixOf(c.kind, c.parameter, algebra::Language::English);
        ASSERT_TRUE(en.Ok()) << en.Why;
        // The language may change names and messages but not the matrix, so the texts are compared
        // with those of the default call.
        EXPECT_EQ(en.Texts, named::MatrixOf(c.kind, c.parameter).Texts);
    }
    const struct {
        Kind kind;
        const char* english;
    } names[] = {
        {Kind::Rotation, "Rotation about the origin by θ"},
        {Kind::Reflection, "Reflection in the line y = mx"},
        {Kind::ReflectionInXAxis, "Reflection in the x-axis"},
        {Kind::ReflectionInYAxis, "Reflection in the y-axis"},
        {Kind::ReflectionInYEqualsX, "Reflection in the line y = x"},
        {Kind::ScaleX, "Stretch ×k parallel to the x-axis"},
        {Kind::ScaleY, "Stretch ×k parallel to the y-axis"},
        {Kind::Enlargement, "Enlargement, scale factor k, centre O"},
        {Kind::ShearX, "Shear parallel to the x-axis"},
        {Kind::ShearY, "Shear parallel to the y-axis"},
        {Kind::Projection, "Projection onto the line y = mx"},
    };
    const std::vector<named::KindInfo>& english = named::Kinds(algebra::Language::English);
    // Both sizes are asserted first because the loop uses one index for all three lists.
    ASSERT_EQ(english.size(), std::size(names));
    ASSERT_EQ(named::Kinds().size(), std::size(names));
    for (std::size_t i = 0; i < english.size(); ++i) {
        const named::KindInfo& en = english[i];
        const named::KindInfo& ja = named::Kinds()[i];
        SCOPED_TRACE(ja.Name);
        // The menu's order, the letter and the unit are the same in both.
        EXPECT_EQ(en.Id, names[i].kind);
        EXPECT_EQ(ja.Id, names[i].kind);
        EXPECT_STREQ(en.Name, names[i].english);
        // A std::string may not be made from a null pointer, so a kind without a parameter is
        // compared as an empty text.
        EXPECT_EQ(std::string(en.Parameter ? en.Parameter : ""),
                  std::string(ja.Parameter ? ja.Parameter : ""));
        EXPECT_STREQ(en.Unit, ja.Unit);
        EXPECT_EQ(&named::InfoOf(en.Id, algebra::Language::English), &en);
        // Also shows that the default list is the Japanese one, and that HasJapanese does find
        // Japanese where there is some.
        EXPECT_TRUE(HasJapanese(ja.Name));
    }
}

struct EnglishRefusal {
    const char* name;
    Kind kind;
    std::string parameter;
    // A std::string because one row puts kMaxKeys into its message.
    std::string says;  // a part of the message
};

// Where the parameter is very long, the fragment begins just after it, with the space; the Sin15
// row stops at the bracket, which leaves the value that follows open.
const EnglishRefusal kRefusedInEnglish[] = {
    {"empty_angle", Kind::Rotation, "", "Enter θ"},
    {"angle_not_whole", Kind::Rotation, "1／2",
     "Enter θ as a whole number of degrees from −360 to 360"},
    {"angle_without_a_key", Kind::Rotation, "3.5",
     "θ = 3.5 cannot be typed on the keypad (no key for “.”)"},
    {"slope_divided_by_zero", Kind::Reflection, "1／0", "m = 1／0 is not a number"},
    {"slope_without_an_exact_value", Kind::Reflection, "Cos20",
     "m = Cos20 has no exact value (enter it with fractions and √)"},
    {"slope_whose_entries_are_sums", Kind::Reflection, "Sin15",
     "With m = Sin15 the (1, 1) entry is not a number the keypad types ("},
    {"empty_factor", Kind::ScaleX, "", "Enter k"},
    {"factor_too_many_keys", Kind::Enlargement, std::string(lesson::kMaxKeys + 1, '1'),
     " cannot be typed on the keypad (at most " + std::to_string(lesson::kMaxKeys) + " keys)"},
    {"factor_that_vanishes_in_a_single", Kind::ScaleY, "1／1" + std::string(50, '0'),
     " is too small to be an entry of a matrix"},
    {"shear_of_a_stray_letter", Kind::ShearY, "2x",
     "k = 2x cannot be typed on the keypad (no key for “x”)"},
};

TEST(NamedTransform, InEnglishEveryRefusalGivesItsReasonInEnglish) {
    for (const EnglishRefusal& c : kRefusedInEnglish) {
        SCOPED_TRACE(c.name);
        const named::NamedMatrix got = named::MatrixOf(c.kind, c.parameter, algebra::Language::English);
        EXPECT_FALSE(got.Ok());
        EXPECT_NE(got.Why.find(c.says), std::string::npos) << got.Why;
    }
    // Every refusal of the Japanese table is refused in English too, with
    // no Japanese left in it.
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        // Only the absence of Japanese is checked here, since the fragments in this table are
        // Japanese and cannot be looked for in an English message.
        const named::NamedMatrix got = named::MatrixOf(c.kind, c.parameter, algebra::Language::English);
        EXPECT_FALSE(got.Ok());
        EXPECT_FALSE(HasJapanese(got.Why)) << got.Why;
    }
}

TEST(TypedMatrix, TheFourTextsAreTypedAsTheKeypadTypesThemOrNotAtAll) {
    board::Board start;
    // Set before Last is built, so the committed copy holds the 3 as well; the 7 pressed later is
    // not in that copy.
    start.Labels[1] = "3";
    start.Last = board::Board::Committed{start.Labels, start.Mirrors, 2};
    start.SelectTarget(2);
    start.PressKey("7");  // an entry in progress on b gives way to its committed text
    const named::NamedMatrix m = named::MatrixOf(Kind::Reflection, "2");
    const std::optional<board::Board> typed = board::TypeMatrix(start, m.Texts);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->MatrixTexts(), m.Texts);
    EXPECT_EQ(typed->Mirrors, m.Texts);
    // Typing the matrix leaves the texts outside it as they were.
    EXPECT_EQ(typed->Labels[1], "3");
    EXPECT_FALSE(typed->InpChu);
    EXPECT_EQ(typed->TaisyoNo, 1) << "the 決定 after entry 22 selects a";
    // Exact comparison is intended: the entry -3／5 has to be stored as the single nearest to -0.6,
    // the same value as the literal.
    EXPECT_EQ(typed->Matrix().Seibun11, -0.6f);
    EXPECT_EQ(typed->Matrix().Seibun22, 0.6f);
    // The first text is fine and the second is not, and still no board comes back, so a caller
    // cannot end up with half a matrix.
    EXPECT_FALSE(board::TypeMatrix(start, {"1", "x", "0", "1"})) << "no key for x";
    // Both characters have keys; it is their order that is refused, since a number cannot begin
    // with the fraction bar.
    EXPECT_FALSE(board::TypeMatrix(start, {"1", "／2", "0", "1"})) << "／ refused first";
}

}  // namespace
