// The exercise set of a lesson file (format 3): what is read, what is
// refused and where, writing and reading back, and files of versions 1 and
// 2 left as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/lesson.h"

namespace {

const std::string kScene =
    R"({"curve":["0","0","1","0"],"matrix":["1","0","0","1"],"figures":{"triangle":true}})";

std::string File(const std::string& exercises, int version = 3) {
    return R"({"version":)" + std::to_string(version) + R"(,"title":"演習","scenes":[)" + kScene +
           R"(],"exercises":)" + exercises + "}";
}

const std::string kSet = R"({"seed":2027,"items":[
    {"template":"rotation","count":3},
    {"template":"inverse","matrix":["2","1","1","1"]},
    {"template":"product","matrix":["1","2","3","4"],"second":["0","1","1","0"],"order":"BA"},
    {"template":"point-image","matrix":["1","2","3","4"],"point":["2","-1"]},
    {"template":"point-preimage","matrix":["2","1","1","1"],"point":["4","3"]},
    {"template":"rotation","angle":"60"},
    {"template":"reflection","slope":"1/2"},
    {"template":"scaling","direction":"origin","factor":"3"},
    {"template":"two-points","from":[["1","1"],["2","0"]],"to":[["3","7"],["2","6"]]},
    {"template":"line-image","matrix":["1","1","0","1"],"line":["2","1"]},
    {"template":"eigenvalues","count":2}]})";

TEST(LessonExercises, AVersion3FileGivesItsSetDrawnAndFixedExercisesInOrder) {
    const auto r = lesson::ReadLesson(File(kSet));
    ASSERT_TRUE(r.lesson) << r.error;
    ASSERT_TRUE(r.lesson->exercises);
    const exercise::ExerciseSet& set = *r.lesson->exercises;
    EXPECT_EQ(set.seed, 2027u);
    ASSERT_EQ(set.items.size(), 11u);
    EXPECT_EQ(set.items[0].count, 3u);
    EXPECT_FALSE(set.items[0].fixed);
    ASSERT_TRUE(set.items[2].fixed);
    EXPECT_FALSE(set.items[2].fixed->productAB);
    EXPECT_EQ(set.items[3].fixed->from[0][1], "-1");
    EXPECT_EQ(set.items[4].fixed->to[0][0], "4");
    EXPECT_EQ(set.items[6].fixed->parameter, "1／2") << "an ASCII slash is the keypad's";
    EXPECT_EQ(set.items[7].fixed->scale, exercise::Scale::FromOrigin);
    EXPECT_EQ(set.items[8].fixed->to[1][1], "6");
    EXPECT_EQ(exercise::MakeSet(set).exercises.size(), 14u);

    // Written back as version 3 and read again, the same lesson.
    const std::string written = lesson::WriteLesson(*r.lesson);
    EXPECT_NE(written.find("\"version\": 3"), std::string::npos) << written;
    const auto again = lesson::ReadLesson(written);
    ASSERT_TRUE(again.lesson) << again.error;
    EXPECT_EQ(*again.lesson, *r.lesson);
    // A lesson without a set is written as before.
    lesson::Lesson plain = *r.lesson;
    plain.exercises.reset();
    EXPECT_NE(lesson::WriteLesson(plain).find("\"version\": 1"), std::string::npos);
    EXPECT_EQ(lesson::WriteLesson(plain).find("exercises"), std::string::npos);
}

TEST(LessonExercises, ABadSetIsRefusedWithItsPlaceAndFault) {
    struct Bad {
        const char* name;
        std::string bytes;
        const char* says;
    };
    const auto set = [](const std::string& items, const std::string& seed = "1") {
        return File(R"({"seed":)" + seed + R"(,"items":[)" + items + "]}");
    };
    const std::vector<Bad> cases = {
        {"in_version_2", File(kSet, 2), "版 2 のファイルには書けない項目です"},
        {"unknown_template", set(R"({"template":"spin","count":2})"), "\"items\" 1 番目: 知らない種類 \"spin\""},
        {"count_of_ten_thousand", set(R"({"template":"rotation","count":10000})"), "10000 は 1 から 30 までの整数ではありません"},
        {"too_many_in_all", set(R"({"template":"rotation","count":20},{"template":"inverse","count":20})"), "演習が 40 あります"},
        {"seed_not_a_number", set(R"({"template":"rotation","count":2})", "\"abc\""), "\"seed\": \"abc\" は 0 から 999999999 までの整数ではありません"},
        {"seed_negative", set(R"({"template":"rotation","count":2})", "-5"), "\"seed\""},
        {"seed_fraction", set(R"({"template":"rotation","count":2})", "1.5"), "\"seed\""},
        {"no_keypad_answer", set(R"({"template":"eigenvalues","matrix":["1","2","1","1"]})"), "キーパッドで打てる数になりません"},
        {"singular_inverse", set(R"({"template":"inverse","matrix":["1","2","2","4"]})"), "演習 1 番目: 行列式が 0"},
        {"untypable_text", set(R"({"template":"inverse","matrix":["x","2","2","4"]})"), "\"matrix\" 1 番目: \"x\" はキーパッドで打てません"},
        {"unknown_field", set(R"({"template":"rotation","angle":"30","speed":"2"})"), "知らない項目 \"speed\""},
        {"field_of_another_template", set(R"({"template":"rotation","matrix":["1","0","0","1"]})"), "知らない項目 \"matrix\""},
        {"count_and_values", set(R"({"template":"rotation","count":2,"angle":"30"})"), "一緒に書けません"},
        {"missing_field", set(R"({"template":"product","matrix":["1","0","0","1"],"order":"AB"})"), "\"second\" がありません"},
        {"bad_order", set(R"({"template":"product","matrix":["1","0","0","1"],"second":["1","0","0","1"],"order":"BC"})"), "\"order\""},
        {"bad_direction", set(R"({"template":"scaling","direction":"z","factor":"2"})"), "\"direction\""},
        {"no_items", set(""), "ひとつもありません"},
        {"not_an_object", File("[1]"), "\"exercises\": { }"},
        {"no_seed", File(R"({"items":[{"template":"rotation","count":1}]})"), "\"seed\" がありません"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = lesson::ReadLesson(c.bytes);
        EXPECT_FALSE(r.lesson);
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        // The set alone is refused by the same reader.
        if (std::string(c.name) != "in_version_2") {
            const std::size_t at = c.bytes.find("\"exercises\":") + 12;
            const auto alone = lesson::ReadExerciseSet(c.bytes.substr(at, c.bytes.size() - at - 1));
            EXPECT_FALSE(alone.set);
            EXPECT_FALSE(alone.error.empty());
        }
    }
}

TEST(LessonExercises, TheSetAloneReadsAsInTheFile) {
    const auto alone = lesson::ReadExerciseSet(kSet);
    ASSERT_TRUE(alone.set) << alone.error;
    EXPECT_EQ(*alone.set, *lesson::ReadLesson(File(kSet)).lesson->exercises);
    EXPECT_NE(lesson::ReadExerciseSet("{").error.find("JSON として読めません"), std::string::npos);
}

}  // namespace
