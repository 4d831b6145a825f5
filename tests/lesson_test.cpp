// Lesson files on their own: what is read, what is refused and where, the
// keys of a text, and writing and reading back.
#include "lesson/lesson.h"

#include "tests/support/view_points.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lesson::KeysOf;
using lesson::ReadLesson;

// Each argument is spliced in as raw JSON, so a test can spoil one field while the rest of the
// scene stays valid. Whatever is passed as extra lands right after the figures and has to bring
// its own leading comma.
std::string Scene(const std::string& curve = R"(["1/4","0","-3","0"])",
                  const std::string& matrix = R"(["Cos30","-Sin30","Sin30","Cos30"])",
                  const std::string& figures = R"({"triangle":true,"cat":false})",
                  const std::string& extra = "") {
    return R"({"caption":"回転","curve":)" + curve + R"(,"matrix":)" + matrix + R"(,"figures":)" +
           figures + extra + "}";
}

// The head holds every field before the scenes and carries no trailing comma, since one is added
// here. An empty scenes argument gives a well-formed file whose list is empty.
std::string File(const std::string& scenes,
                 const std::string& head = R"("version":1,"title":"t")") {
    return "{" + head + R"(,"scenes":[)" + scenes + "]}";
}

TEST(LessonRead, AGoodFileGivesItsTitleScenesTextsAndBoxes) {
    // The second scene replaces only its curve; matrix and figures fall back to the defaults of
    // Scene.
    const auto r = ReadLesson(File(Scene() + "," + Scene(R"(["","2","√3／2","-1"])")));
    ASSERT_TRUE(r.lesson) << r.error;
    EXPECT_EQ(r.lesson->title, "t");
    ASSERT_EQ(r.lesson->scenes.size(), 2u);
    const lesson::Scene& s = r.lesson->scenes[0];
    EXPECT_EQ(s.caption, "回転");
    // The file text has 1/4 with an ASCII slash, and the reader stores it with the full-width one.
    // Texts in a lesson can therefore be compared and split into keys in a single spelling.
    EXPECT_EQ(s.curve[0], "1／4") << "an ASCII slash is the keypad's";
    EXPECT_EQ(s.matrix[1], "-Sin30");
    // The scene text names two of the four figures. One written as false and one left out both end
    // up false.
    EXPECT_EQ(s.figures, (std::array<bool, 4>{true, false, false, false}))
        << "a figure left out is not placed";
    EXPECT_EQ(r.lesson->scenes[1].curve[2], "√3／2");
    // The empty text is kept as it is and not turned into "0" on reading, so a lesson that is
    // written again does not change.
    EXPECT_EQ(r.lesson->scenes[1].curve[0], "") << "an empty text commits as 0";
}

// The place is only a part of the expected message, so the wording around it can change without
// touching the tables.
struct Refusal {
    const char* name;
    std::string bytes;
    const char* place;  // the message names this
};

TEST(LessonRead, EveryFaultIsRefusedWithItsPlace) {
    std::string manyScenes;
    for (int i = 0; i < 1001; ++i) manyScenes += (i ? "," : "") + Scene();
    const std::string tooLong = "\"" + std::string(101, '1') + "\"";
    const Refusal cases[] = {
        {"not_json", "{\n  \"version\": 1,\n  \"title\": oops\n}", "3行 12列"},
        {"empty_file", "", "1行"},
        {"trailing_garbage", File(Scene()) + "x", "1行"},
        {"not_an_object", "[1,2]", "ファイル全体"},
        {"no_version", R"({"title":"t","scenes":[]})", "\"version\""},
        {"unknown_version", File(Scene(), R"("version":4,"title":"t")"), "版 4"},
        {"version_zero", File(Scene(), R"("version":0,"title":"t")"), "版 0"},
        {"version_as_text", File(Scene(), R"("version":"1","title":"t")"), "\"version\""},
        {"title_not_text", File(Scene(), R"("version":1,"title":5)"), "\"title\""},
        {"unknown_top_key", File(Scene(), R"("version":1,"title":"t","author":"x")"), "\"author\""},
        {"scenes_not_a_list", R"({"version":1,"title":"t","scenes":{}})", "\"scenes\""},
        {"no_scenes", File(""), "場面がひとつもありません"},
        {"too_many_scenes", File(manyScenes), "1001"},
        {"scene_not_an_object", File(Scene() + ",3"), "場面 2"},
        {"unknown_scene_key",
         File(Scene(R"(["1","0","0","0"])", R"(["1","0","0","1"])", "{}", R"(,"zoom":2)")),
         "\"zoom\""},
        {"three_curve_texts", File(Scene(R"(["1","0","0"])")), "場面 1 の \"curve\""},
        {"text_not_a_string", File(Scene(R"(["1","0","0","0"])", R"(["1","0",0,"1"])")),
         "\"matrix\" 3 番目"},
        {"letter_in_a_matrix_text", File(Scene(R"(["1","0","0","0"])", R"(["1","0","x","1"])")),
         "「x」"},
        {"full_width_digit", File(Scene(R"(["1","２","0","0"])")), "「２」"},
        {"sin_in_a_curve_text", File(Scene(R"(["Sin30","0","0","0"])")), "\"curve\" 1 番目"},
        {"text_too_long", File(Scene(R"(["1","0","0",)" + tooLong + "]")), "\"curve\" 4 番目"},
        {"figure_not_a_boolean",
         File(Scene(R"(["1","0","0","0"])", R"(["1","0","0","1"])", R"({"cat":1})")), "\"cat\""},
        {"unknown_figure",
         File(Scene(R"(["1","0","0","0"])", R"(["1","0","0","1"])", R"({"dog":true})")), "\"dog\""},
        {"no_figures", File(R"({"curve":["1","0","0","0"],"matrix":["1","0","0","1"]})"),
         "\"figures\""},
        {"caption_not_text",
         File(
             R"({"caption":[],"curve":["1","0","0","0"],"matrix":["1","0","0","1"],"figures":{}})"),
         "\"caption\""},
        {"bad_utf8", File(Scene()).replace(20, 1, "\xff"), "UTF-8"},
        {"over_one_megabyte", File(Scene()) + std::string(lesson::kMaxBytes, ' '), "1 MB"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = ReadLesson(c.bytes);
        EXPECT_FALSE(r.lesson);
        EXPECT_NE(r.error.find(c.place), std::string::npos) << r.error;
    }
}

TEST(LessonRead, TheLimitsThemselvesAreAccepted) {
    std::string scenes;
    // This is the accepting side of the too_many_scenes case: the constant itself must pass, so a
    // limit compared with the wrong operator fails here.
    for (std::size_t i = 0; i < lesson::kMaxScenes; ++i) scenes += (i ? "," : "") + Scene();
    EXPECT_TRUE(ReadLesson(File(scenes)).lesson);
    // The limit counts keys, and a digit is one key, so this many digits reach it exactly.
    const std::string longest = "\"" + std::string(lesson::kMaxKeys, '7') + "\"";
    EXPECT_TRUE(ReadLesson(File(Scene(R"(["1","0","0",)" + longest + "]"))).lesson);
}

TEST(LessonKeys, NamedKeysAreOneKeyAndTheCurveTakesNoAngles) {
    struct Case {
        const char* text;
        bool matrix;
        // An empty list is also the right answer for an empty text, which is why ok is needed to
        // tell the two apart.
        std::vector<std::string> keys;  // empty with ok false: refused
        bool ok;
    };
    // 2Sin30 gives four keys: the name is one, but 30 is typed as 3 and 0. Cos is refused only
    // because matrix is false there, while Si fails even for a matrix because a name has to be
    // complete. A leading fraction bar passes, since the keys are checked one by one and not as an
    // expression. A trailing space is refused, not trimmed.
    const Case cases[] = {
        {"2Sin30", true, {"2", "Sin", "3", "0"}, true},
        {"-√3／2", false, {"-", "√", "3", "／", "2"}, true},
        {"／3", false, {"／", "3"}, true},
        {"", false, {}, true},
        {"Cos", false, {}, false},
        {"Si", true, {}, false},
        {"1.5", false, {}, false},
        {"1 ", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        const auto keys = KeysOf(c.text, c.matrix, &why);
        // The optional itself says whether the text was accepted; testing for an empty list would
        // confuse the empty text with a refusal.
        ASSERT_EQ(keys.has_value(), c.ok) << why;
        if (keys) {
            EXPECT_EQ(*keys, c.keys);
        } else {
            // A refusal has to fill in the reason, as the caller has nothing else to show.
            EXPECT_FALSE(why.empty());
        }
    }
}

TEST(LessonWrite, WhatIsWrittenReadsBackTheSameVersionFirst) {
    lesson::Lesson l;
    // The quotes inside the title have to be escaped on writing, or the file would not parse when
    // read back.
    l.title = "回転と\"対称\"移動";
    lesson::Scene a;
    a.caption = "30°";
    // The slash is full-width because the reader converts the ASCII one: "1/4" would come back as
    // a different string and the lessons would not compare equal.
    a.curve = {"1／4", "0", "-3", "0"};
    a.matrix = {"Cos30", "-Sin30", "Sin30", "Cos30"};
    a.figures = {true, false, true, true};
    lesson::Scene b = a;
    // An empty caption has to survive the round trip too, next to a scene that has one.
    b.caption.clear();
    b.matrix = {"0", "1", "1", "0"};
    l.scenes = {a, b};
    const std::string text = lesson::WriteLesson(l);
    // With a start position of 0, rfind can match only at the very beginning, so this tests a
    // prefix. It also pins the line break and the two-space indent.
    EXPECT_EQ(text.rfind("{\n  \"version\": 1,", 0), 0u) << text;
    const auto r = ReadLesson(text);
    ASSERT_TRUE(r.lesson) << r.error;
    EXPECT_EQ(*r.lesson, l);
}

// ---- version 2: points, a chain's earlier steps, the invariant-lines box ----

std::string File2(const std::string& scenes) { return File(scenes, R"("version":2,"title":"t")"); }

// The base scene is the identity matrix with no figure placed, so whatever a test sees beyond that
// comes from extra, which again starts with its own comma.
std::string Scene2(const std::string& extra) {
    return Scene(R"(["1","0","0","0"])", R"(["1","0","0","1"])", "{}", extra);
}

TEST(LessonReadVersion2, PointsChainAndTheInvariantBoxAreRead) {
    const auto r = ReadLesson(File2(
        Scene2(R"(,"points":[["2","1"],["-1/2","0"],["√2","Cos45"]])"
               R"(,"chain":[["Cos30","-Sin30","Sin30","Cos30"],["1","0","0","-1"]])"
               R"(,"invariant":true)") +
        "," + Scene2("")));
    ASSERT_TRUE(r.lesson) << r.error;
    const lesson::Scene& s = r.lesson->scenes[0];
    // Point coordinates may name an angle, as Cos45 does, which a curve text may not.
    EXPECT_EQ(s.points, (std::vector<std::array<std::string, 2>>{
                            {"2", "1"}, {"-1／2", "0"}, {"√2", "Cos45"}}))
        << "an ASCII slash is the keypad's in a point too";
    // The steps keep the order of the file, which matters because matrix products depend on order.
    EXPECT_EQ(s.chain, (std::vector<std::array<std::string, 4>>{
                           {"Cos30", "-Sin30", "Sin30", "Cos30"}, {"1", "0", "0", "-1"}}));
    EXPECT_TRUE(s.invariant);
    const lesson::Scene& plain = r.lesson->scenes[1];
    EXPECT_TRUE(plain.points.empty());
    EXPECT_TRUE(plain.chain.empty());
    EXPECT_FALSE(plain.invariant);
    // The answer depends on what the scene holds, not on the file it came from: this one was read
    // from a version 2 file and still fits version 1.
    EXPECT_FALSE(plain.NeedsVersion2());
}

TEST(LessonReadVersion2, AVersion1FileStillReadsAndVersion2TakesEverythingItDid) {
    const std::string body = Scene() + "," + Scene(R"(["","2","√3／2","-1"])");
    const auto one = ReadLesson(File(body));
    const auto two = ReadLesson(File2(body));
    ASSERT_TRUE(one.lesson) << one.error;
    ASSERT_TRUE(two.lesson) << two.error;
    // Equality here also means that a lesson does not differ by the version it was read from.
    EXPECT_EQ(*one.lesson, *two.lesson);
}

TEST(LessonReadVersion2, EveryFaultIsRefusedWithItsPlace) {
    // In a version 1 file the mere presence of a newer field is refused, even "invariant":false,
    // which would change nothing. The place narrows step by step: for the list 1, 0, Tan30, 1 it
    // is the first matrix, third text. An empty coordinate is refused, unlike an empty curve text.
    const Refusal cases[] = {
        {"points_in_a_version_1_file", File(Scene2(R"(,"points":[["2","1"]])")),
         "場面 1 の \"points\": 版 1"},
        {"chain_in_a_version_1_file", File(Scene2(R"(,"chain":[["1","0","0","1"]])")),
         "場面 1 の \"chain\": 版 1"},
        {"invariant_in_a_version_1_file", File(Scene2(R"(,"invariant":false)")),
         "場面 1 の \"invariant\": 版 1"},
        {"four_points", File2(Scene2(R"(,"points":[["1","1"],["2","1"],["3","1"],["4","1"]])")),
         "点が 4 つあります（3 つまで"},
        {"points_not_a_list", File2(Scene2(R"(,"points":{"P":["1","1"]})")), "\"points\": 点の並び"},
        {"point_of_three_texts", File2(Scene2(R"(,"points":[["1","1"],["1","2","3"]])")),
         "\"points\" 2 番目の点: 2 つの文字列"},
        {"point_a_number", File2(Scene2(R"(,"points":[["1",2]])")), "\"points\" 1 番目の点 2 番目"},
        {"point_text_no_key_types", File2(Scene2(R"(,"points":[["1.5","0"]])")),
         "1 番目の点 1 番目: \"1.5\" はキーパッドで打てません（「.」"},
        {"point_empty", File2(Scene2(R"(,"points":[["1",""]])")), "1 番目の点 2 番目: 座標が空"},
        {"three_earlier_steps",
         File2(Scene2(R"(,"chain":[["1","0","0","1"],["1","0","0","1"],["1","0","0","1"]])")),
         "前の変換が 3 つあります（2 つまで"},
        {"chain_not_a_list", File2(Scene2(R"(,"chain":"1,0,0,1")")), "\"chain\": 行列の並び"},
        {"chain_step_of_three_texts", File2(Scene2(R"(,"chain":[["1","0","0","1"],["1","0","0"]])")),
         "\"chain\" 2 番目の行列: 4 つの文字列"},
        {"chain_text_no_key_types", File2(Scene2(R"(,"chain":[["1","0","Tan30","1"]])")),
         "\"chain\" 1 番目の行列 3 番目: \"Tan30\""},
        {"invariant_not_a_boolean", File2(Scene2(R"(,"invariant":1)")),
         "\"invariant\": true か false"},
        {"unknown_field_in_version_2", File2(Scene2(R"(,"zoom":2)")), "\"zoom\""},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = ReadLesson(c.bytes);
        EXPECT_FALSE(r.lesson);
        EXPECT_NE(r.error.find(c.place), std::string::npos) << r.error;
    }
}

// A point is read only where the views show it; off them it could not be
// seen nor dragged away. The refusal names the scene, the point and the
// coordinate.
TEST(LessonReadVersion2, APointOffTheViewsIsRefusedWithItsPlace) {
    auto read = [](const std::string& x, const std::string& y) {
        // The point is the second of the second scene.
        return ReadLesson(File2(Scene2("") + "," +
                                Scene2(R"(,"points":[["1","1"],[")" + x + R"(",")" + y + R"("]])")));
    };
    for (const ViewPointCase& c : kViewPointCases) {
        SCOPED_TRACE(c.what);
        const auto r = read(c.x, c.y);
        if (c.off == 0) {
            ASSERT_TRUE(r.lesson) << r.error;
            EXPECT_EQ(r.lesson->scenes[1].points[1], (std::array<std::string, 2>{c.x, c.y}));
            continue;
        }
        EXPECT_FALSE(r.lesson);
        const std::string text = c.off == 1 ? c.x : c.y;
        EXPECT_EQ(r.error, "場面 2 の \"points\" 2 番目の点 " + std::to_string(c.off) + " 番目: \"" +
                               text + "\" は図からはみ出します（座標は -10 から 10 までです）");
    }
    for (const auto& p : CornerPointsOfThePointer()) {
        SCOPED_TRACE(p[0] + ", " + p[1]);
        const auto r = read(p[0], p[1]);
        EXPECT_TRUE(r.lesson) << r.error;
    }
    for (const auto& p : BeyondTheCorners()) {
        SCOPED_TRACE(p[0]);
        EXPECT_FALSE(read(p[0], p[1]).lesson);
    }
}

TEST(LessonReadVersion2, TheLimitsThemselvesAndEmptyListsAreAccepted) {
    const auto full = ReadLesson(
        File2(Scene2(R"(,"points":[["1","1"],["2","1"],["3","1"]])"
                     R"(,"chain":[["1","0","0","1"],["0","1","1","0"]])")));
    ASSERT_TRUE(full.lesson) << full.error;
    // The literal lists above hold three points and two steps. Comparing with the constants makes
    // this test fail if a limit is changed without the lists.
    EXPECT_EQ(full.lesson->scenes[0].points.size(), lesson::kMaxPoints);
    EXPECT_EQ(full.lesson->scenes[0].chain.size(), lesson::kMaxChain);
    const auto empty = ReadLesson(File2(Scene2(R"(,"points":[],"chain":[],"invariant":false)")));
    ASSERT_TRUE(empty.lesson) << empty.error;
    // Empty lists and a false flag count as absent, so such a scene can be written as version 1
    // again.
    EXPECT_FALSE(empty.lesson->scenes[0].NeedsVersion2());
}

TEST(LessonWriteVersion2, TheVersionWrittenIsTheLeastThatHoldsTheScenes) {
    lesson::Scene plain;
    plain.curve = {"1／4", "0", "-3", "0"};
    plain.matrix = {"Cos30", "-Sin30", "Sin30", "Cos30"};
    plain.figures = {true, true, false, false};
    lesson::Scene withPoints = plain;
    withPoints.points = {{"2", "1"}, {"-1／2", "0"}};
    lesson::Scene withChain = plain;
    withChain.chain = {{"2", "0", "0", "1"}, {"Cos60", "-Sin60", "Sin60", "Cos60"}};
    lesson::Scene withInvariant = plain;
    withInvariant.invariant = true;
    // Starting from the chain scene and borrowing the points puts all three newer fields into one
    // scene.
    lesson::Scene everything = withChain;
    everything.points = withPoints.points;
    everything.invariant = true;
    struct Case {
        const char* name;
        std::vector<lesson::Scene> scenes;
        int version;
    };
    // One scene with a newer field raises the version of the whole file, whether it comes last, as
    // in the points case, or first, as in the invariant case.
    const Case cases[] = {
        {"plain", {plain, plain}, 1},
        {"points", {plain, withPoints}, 2},
        {"chain", {withChain}, 2},
        {"invariant", {withInvariant, plain}, 2},
        {"everything", {everything}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lesson::Lesson l;
        l.title = c.name;
        l.scenes = c.scenes;
        const std::string text = lesson::WriteLesson(l);
        EXPECT_EQ(text.rfind("{\n  \"version\": " + std::to_string(c.version) + ",", 0), 0u)
            << text;
        if (c.version == 1) {
            // The search covers the whole text, title included. The title is the case name, so a
            // version 1 case must not be named after one of these fields.
            for (const char* v2 : {"points", "chain", "invariant"})
                EXPECT_EQ(text.find(v2), std::string::npos) << v2 << " in\n" << text;
        }
        const auto r = ReadLesson(text);
        ASSERT_TRUE(r.lesson) << r.error << "\n" << text;
        // The version check alone would pass if a field were dropped on writing; comparing the
        // lessons rules that out.
        EXPECT_EQ(*r.lesson, l);
    }
}

}  // namespace
