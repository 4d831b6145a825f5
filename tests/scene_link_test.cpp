// Scenes in links: what a scene is written as, that every scene comes back
// the same, what is refused and with which message, and the page's address.
#include "lesson/scene_link.h"

#include "tests/support/view_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lesson::ReadPageAddress;
using lesson::ReadSceneLink;
using lesson::Scene;
using lesson::SceneFragment;
using Kind = lesson::PageRequest::Kind;

// Fills the curve, the matrix and the figure boxes; chain, points and the invariant box keep a new
// Scene's defaults, so a test that needs them sets them afterwards. The texts are given as the
// keypad spells them ("Cos30", "√", the full-width "／"), not as a link does ("c30", "r", "/").
// With no third argument all four boxes are on, which a link writes as f=1111.
Scene Make(std::array<std::string, 4> curve, std::array<std::string, 4> matrix,
           std::array<bool, 4> figures = {true, true, true, true}) {
    Scene s;
    s.curve = std::move(curve);
    s.matrix = std::move(matrix);
    s.figures = figures;
    return s;
}

// The scene most tests start from. Being const, it is copied before a test adds points or a chain.
// Its fragment is v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111, which many tables below spell out by
// hand, so changing a text here means changing those links too.
const Scene kRotation30 = Make({"0", "1", "0", "0"}, {"Cos30", "-Sin30", "Sin30", "Cos30"});

TEST(SceneLinkWrite, TextsAreSpeltWithTheKeyboardsKeysInFieldOrder) {
    Scene chained = kRotation30;
    // Two chain steps become the fields a and b, written between k and m, while points and the
    // invariant box follow f. Scenes without them leave those fields out altogether, as the
    // "rotation" case shows.
    chained.chain = {{"2", "0", "0", "1／2"}, {"-1", "0", "0", "1"}};
    chained.points = {{"2", "1"}, {"-1／2", "√2"}};
    chained.invariant = true;
    chained.figures = {true, false, false, true};
    // An empty text keeps its place: the third matrix entry is written as nothing between two
    // commas, "2r3,-c-45,,0", so the entry after it is still read as the fourth.
    Scene curveAndRoots = Make({"1／4", "0", "-3", "-√3／2"}, {"2√3", "-Cos-45", "", "0"},
                               {false, false, false, false});
    const struct {
        const char* name;
        Scene scene;
        const char* fragment;
    } cases[] = {
        {"rotation", kRotation30, "v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111"},
        {"roots_fractions_empty", curveAndRoots, "v=1&k=1/4,0,-3,-r3/2&m=2r3,-c-45,,0&f=0000"},
        {"everything",
         chained,
         "v=1&k=0,1,0,0&a=2,0,0,1/2&b=-1,0,0,1&m=c30,-s30,s30,c30&f=1001&p=2,1;-1/2,r2&i=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const auto f = SceneFragment(c.scene, &why);
        // ASSERT, not EXPECT, because the next line dereferences the optional; a refused scene
        // must end the test here and print its reason.
        ASSERT_TRUE(f) << why;
        EXPECT_EQ(*f, c.fragment);
    }
}

// Every scene of the table goes to a link and back unchanged, read as a
// fragment, as a fragment with '#', and as a whole address.
TEST(SceneLinkRead, EverySceneComesBackFromItsLink) {
    // Texts the keypad can hold but that are unfinished or odd as numbers ("／3", "-√-2", "--1",
    // all empty) must survive as well, since a link carries the keys typed and not a value. The
    // row of 7s is the longest text allowed; a key more is refused by the reader.
    std::vector<Scene> scenes = {
        kRotation30,
        Make({"", "", "", ""}, {"", "", "", ""}),
        Make({"1234567890", "-9", "／3", "-√-2"}, {"Sin-30", "Cos-150", "-2Sin-45", "Cos0"}),
        Make({"1／4", "0", "-3", "0"}, {"√3／2", "-1／2", "1／2", "√3／2"}),
        Make({"2√3", "-√2／4", "3／-4", "√√2"}, {"SinCos30", "1／√3", "-√3Cos45", "--1"}),
        Make({std::string(lesson::kMaxKeys, '7'), "0", "0", "0"}, {"1", "0", "0", "1"}),
    };
    // Runs through all 16 settings of the four boxes, bit 0 being the first. For example boxes = 6
    // gives {false, true, true, false}, written f=0110, which would show up any swap in the order
    // of the digits.
    for (int boxes = 0; boxes < 16; ++boxes) {
        Scene s = Make({"1", "0", "-2", "1／2"}, {"0", "1", "1", "0"},
                       {(boxes & 1) != 0, (boxes & 2) != 0, (boxes & 4) != 0, (boxes & 8) != 0});
        // On for even numbers and off for odd ones, so the invariant box is tried both ways
        // without doubling the loop.
        s.invariant = (boxes & 1) == 0;
        scenes.push_back(s);
    }
    // Fills each optional field to its limit: three points and two chain steps, the most the
    // reader takes.
    Scene full = kRotation30;
    full.points = {{"2", "1"}, {"-1／2", "0"}, {"Cos30", "-3√2"}};
    full.chain = {{"Cos60", "-Sin60", "Sin60", "Cos60"}, {"1", "0", "0", "-1"}};
    full.invariant = true;
    scenes.push_back(full);
    // One chain step alone writes a without b, which is allowed; the reverse, b without a, is
    // refused. The point at the origin checks that "0,0" is kept as a point and not taken for
    // none.
    Scene oneStep = kRotation30;
    oneStep.chain = {{"2", "0", "0", "1"}};
    oneStep.points = {{"0", "0"}};
    scenes.push_back(oneStep);

    for (const Scene& s : scenes) {
        std::string why;
        const auto f = SceneFragment(s, &why);
        ASSERT_TRUE(f) << why;
        SCOPED_TRACE(*f);
        for (const std::string& link :
             {*f, "#" + *f, "https://school.example.jp/ichiji/index.html#" + *f}) {
            const auto r = ReadSceneLink(link);
            ASSERT_TRUE(r.scene) << link << ": " << r.error;
            // Compares whole scenes text by text, so a spelling changed on the way fails even
            // where its value is the same.
            EXPECT_EQ(*r.scene, s) << link;
        }
    }
}

TEST(SceneLinkRead, PercentEscapesAndFieldOrderDoNotMatter) {
    // The %2C must be decoded before the texts are split at commas, or m would have three texts
    // and be refused. The fields come in reverse of the written order, and the empty ones left by
    // "&&" and the last "&" are passed over.
    const auto r = ReadSceneLink("#f=1111&m=c30%2C-s30,s30,c30&k=0,1,0,0&&v=1&");
    ASSERT_TRUE(r.scene) << r.error;
    EXPECT_EQ(*r.scene, kRotation30);
    // An escaped slash counts as the plain one and comes back as the keypad's full-width "／".
    const auto slash = ReadSceneLink("v=1&k=1%2F4,0,0,0&m=1,0,0,1&f=0000");
    ASSERT_TRUE(slash.scene) << slash.error;
    EXPECT_EQ(slash.scene->curve[0], "1／4");
}

TEST(SceneLinkRead, EveryFaultIsRefusedWithAMessageThatSaysWhat) {
    // A complete link that reads well, so a field added to it is the only fault in such a case. It
    // is 39 characters long, which gives the count in "too_long": 39 + 3 for "&p=" + 2000 + 2 for
    // ",1" = 2044. That message also shows that the length is checked before the keys of a text
    // are counted.
    const std::string good = "v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111";
    const struct {
        const char* name;
        std::string link;
        const char* message;  // the message holds this
    } cases[] = {
        {"nothing", "", "場面がありません"},
        {"only_a_hash", "https://a.example/index.html#", "場面がありません"},
        {"address_without_fragment", "https://a.example/index.html", "# のあとがありません"},
        {"lesson_address", "https://a.example/index.html?lesson=a.ichiji", "授業ファイルを開くリンク"},
        {"lesson_address_at_a_scene", "https://a.example/index.html?lesson=a.ichiji#scene=2",
         "授業ファイルを開くリンク"},
        {"unknown_field", good + "&z=3", "知らない項目「z」"},
        {"field_without_value", good + "&i", "「i」は 名前=値 の形ではありません"},
        {"field_twice", good + "&m=1,0,0,1", "「m」（行列）が 2 度"},
        {"no_version", "k=0,1,0,0&m=1,0,0,1&f=1111", "「v」（版）がありません"},
        {"no_curve", "v=1&m=1,0,0,1&f=1111", "「k」（曲線）がありません"},
        {"no_matrix", "v=1&k=0,1,0,0&f=1111", "「m」（行列）がありません"},
        {"no_boxes", "v=1&k=0,1,0,0&m=1,0,0,1", "「f」（図形）がありません"},
        {"other_version", "v=2&k=0,1,0,0&m=1,0,0,1&f=1111", "版「2」のリンクは読めません（読めるのは 1）"},
        {"three_texts", "v=1&k=0,1,0&m=1,0,0,1&f=1111", "「k」（曲線）: 文字が 3 つあります（4 つのはずです）"},
        {"eight_texts_in_the_matrix", "v=1&k=0,1,0,0&m=1,0,0,1,1,0,0,1&f=1111",
         "「m」（行列）: 文字が 8 つあります（4 つのはずです）"},
        {"letter_no_key_types", "v=1&k=0,1,0,0&m=1,x,0,1&f=1111",
         "「m」（行列）の 2 番目: 「x」は打てません（「x」のキーはありません）"},
        {"upper_case_sin", "v=1&k=0,1,0,0&m=Sin30,0,0,1&f=1111", "「S」のキーはありません"},
        {"full_width_digit", "v=1&k=0,%EF%BC%91,0,0&m=1,0,0,1&f=1111", "「１」のキーはありません"},
        {"decimal_point", "v=1&k=0,1.5,0,0&m=1,0,0,1&f=1111", "「.」のキーはありません"},
        {"sin_on_the_curve", "v=1&k=s30,1,0,0&m=1,0,0,1&f=1111",
         "「k」（曲線）の 1 番目: 「s30」は打てません（Sin は行列の成分にだけ使えます）"},
        {"too_many_keys", "v=1&k=" + std::string(101, '1') + ",0,0,0&m=1,0,0,1&f=1111",
         "100 キーまで"},
        {"boxes_of_three", "v=1&k=0,1,0,0&m=1,0,0,1&f=111", "「f」（図形）: 0 と 1 の 4 文字"},
        {"boxes_not_binary", "v=1&k=0,1,0,0&m=1,0,0,1&f=1121", "0 と 1 の 4 文字"},
        {"invariant_not_binary", good + "&i=yes", "「i」（不変直線）: 0 か 1 ではありません"},
        {"second_step_alone", good + "&b=1,0,0,1", "「b」（2 つ目の変換）は「a」（1 つ目の変換）と一緒に"},
        {"step_of_three_texts", good + "&a=1,0,0", "「a」（1 つ目の変換）: 文字が 3 つ"},
        {"step_text_no_key_types", good + "&a=1,0,t30,1", "「a」（1 つ目の変換）の 3 番目"},
        {"four_points", good + "&p=1,1;2,1;3,1;4,1", "「p」（点）: 点が 4 つあります（3 つまでです）"},
        {"point_of_one_text", good + "&p=1,1;2", "2 番目の点: 座標が 1 つあります"},
        {"point_empty", good + "&p=1,", "1 番目の点の y: 座標が空です"},
        {"no_points_at_all", good + "&p=", "1 番目の点: 座標が 1 つあります"},
        {"point_text_no_key_types", good + "&p=1,q", "1 番目の点の y: 「q」は打てません"},
        {"bad_escape", good + "&i=%4", "「%」のあとが 16 進数の 2 文字ではありません"},
        {"escape_not_utf8", good + "&i=%FF", "UTF-8"},
        {"too_long", good + "&p=" + std::string(2000, '1') + ",1",
         "リンクが長すぎます（2044 文字、2000 文字までです）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = ReadSceneLink(c.link);
        EXPECT_FALSE(r.scene);
        // Looks for a part of the message, as most cases give only the words that tell their fault
        // from the others; the whole message is printed on failure.
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

// A link's point is read only where the views show it, as a lesson's; the
// refusal names the point and the coordinate. Each link is the one the
// writer makes of the scene.
TEST(SceneLinkRead, APointOffTheViewsIsRefusedNamingIt) {
    // Puts the point under test second, after one that is in view, so the message has to count to
    // 2. The writer does not check that a point is in view, so a fragment is expected even for
    // points the reader refuses. Returns the reader's answer with the scene it should equal.
    auto read = [](const std::string& x, const std::string& y) {
        Scene s = kRotation30;
        s.points = {{"1", "1"}, {x, y}};
        const auto fragment = SceneFragment(s);
        EXPECT_TRUE(fragment);
        // If the writer did fail, value_or reads an empty link and the test goes on to fail
        // normally instead of dereferencing an empty optional.
        return std::make_pair(ReadSceneLink(fragment.value_or("")), s);
    };
    for (const ViewPointCase& c : kViewPointCases) {
        SCOPED_TRACE(c.what);
        const auto [r, scene] = read(c.x, c.y);
        // An off of 0 means the point is in view and must come back unchanged; 1 means x is the
        // coordinate refused, and other values mean y.
        if (c.off == 0) {
            ASSERT_TRUE(r.scene) << r.error;
            EXPECT_EQ(*r.scene, scene);
            continue;
        }
        EXPECT_FALSE(r.scene);
        const std::string where = std::string("「p」（点）の 2 番目の点の ") + (c.off == 1 ? "x" : "y");
        // rfind with position 0 matches only at the very start, so the message has to open with
        // the point and coordinate; find would accept them further in.
        EXPECT_EQ(r.error.rfind(where + ": 「", 0), 0u) << r.error;
        EXPECT_NE(r.error.find("」は図からはみ出します（座標は -10 から 10 までです）"),
                  std::string::npos)
            << r.error;
    }
    for (const auto& p : CornerPointsOfThePointer()) {
        SCOPED_TRACE(p[0] + ", " + p[1]);
        const auto [r, scene] = read(p[0], p[1]);
        EXPECT_TRUE(r.scene) << r.error;
    }
    // Here only the refusal counts, not which coordinate it names.
    for (const auto& p : BeyondTheCorners()) {
        SCOPED_TRACE(p[0]);
        EXPECT_FALSE(read(p[0], p[1]).first.scene);
    }
    // Written by hand, in the link's own spelling.
    const std::string good = "v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111";
    // Both points are off the views, but the message is compared whole: reading stops at the first
    // fault, x of point 1, and the second point is not mentioned.
    EXPECT_EQ(ReadSceneLink(good + "&p=100,0;-2147483648,0").error,
              "「p」（点）の 1 番目の点の x: 「100」は図からはみ出します（座標は -10 から 10 までです）");
    // The limits themselves are inside: 10 and -10, then -√100 = -10 and 20·Sin30 = 10, worked out
    // from the texts. 1/0 has no value to compare with the limits and is taken as well.
    EXPECT_TRUE(ReadSceneLink(good + "&p=10,-10;-r100,20s30;1/0,0").scene);
}

TEST(SceneLinkWrite, TheLinkIsThePagesAddressWithTheFragmentAndHasALimit) {
    std::string why;
    // The page's own query and fragment are dropped before the scene is added. If "?lesson="
    // stayed, the reader would refuse the result as a link that opens a lesson file.
    const auto link =
        lesson::SceneLink("https://school.example.jp/ichiji/index.html?lesson=a.ichiji#scene=2",
                          kRotation30, &why);
    ASSERT_TRUE(link) << why;
    EXPECT_EQ(*link,
              "https://school.example.jp/ichiji/index.html#v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111");

    // Fills 4 curve, 4 matrix, 8 chain and 6 coordinate texts, 22 in all. At 100 keys each that is
    // 2200 characters, more than the 2000 the reader takes, though no single text is too long.
    Scene longest = kRotation30;
    for (auto& t : longest.matrix) t = std::string(lesson::kMaxKeys, '9');
    for (auto& t : longest.curve) t = std::string(lesson::kMaxKeys, '9');
    // Must come after the loop over the matrix, as the two steps copy its filled texts.
    longest.chain = {longest.matrix, longest.matrix};
    const std::string hundred(lesson::kMaxKeys, '9');
    longest.points = {{hundred, hundred}, {hundred, hundred}, {hundred, hundred}};
    // Each part the reader takes, the whole too long for a QR code's link.
    EXPECT_TRUE(SceneFragment(longest, &why)) << why;
    // The limit on length belongs to SceneLink; SceneFragment has just written the same scene
    // without complaint.
    EXPECT_FALSE(lesson::SceneLink("https://a.example/index.html", longest, &why));
    EXPECT_NE(why.find("リンクが長すぎます"), std::string::npos) << why;

    const struct {
        const char* name;
        Scene scene;
        const char* message;
    } refused[] = {
        {"sin_on_the_curve", Make({"Sin30", "0", "0", "0"}, {"1", "0", "0", "1"}),
         "「Sin30」はリンクに書けません（Sin は行列"},
        {"letter", Make({"0", "0", "0", "0"}, {"1", "x", "0", "1"}), "「x」のキーはありません"},
    };
    // The writer refuses the same texts as the reader, but quotes them in the keypad's spelling:
    // "Sin30" here, "s30" when read from a link.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SceneFragment(c.scene, &why));
        EXPECT_NE(why.find(c.message), std::string::npos) << why;
    }
    EXPECT_FALSE(lesson::SceneLink("", kRotation30, &why));
    EXPECT_NE(why.find("ページのアドレスがありません"), std::string::npos) << why;
}

// The query chooses the lesson and the fragment chooses the scene. An empty fragment or a query
// without "lesson" leaves the request Plain, and other query fields beside "lesson" are ignored.
// Names are compared after their escapes are decoded.
TEST(PageAddress, AskingForALessonASceneOrNothing) {
    const std::string page = "https://school.example.jp/ichiji/index.html";
    const struct {
        const char* name;
        std::string address;
        Kind kind;
        const char* lesson;
        // Stays 1 when the address gives no number, so that is expected of Plain and Scene
        // requests too.
        int sceneNumber;
    } cases[] = {
        {"plain", page, Kind::Plain, "", 1},
        {"plain_with_empty_fragment", page + "#", Kind::Plain, "", 1},
        {"other_query_left_alone", page + "?utm=x", Kind::Plain, "", 1},
        {"lesson", page + "?lesson=rotations.ichiji", Kind::Lesson, "rotations.ichiji", 1},
        {"lesson_at_scene", page + "?lesson=rotations.ichiji#scene=3", Kind::Lesson,
         "rotations.ichiji", 3},
        {"lesson_among_others", page + "?x=1&lesson=a.ichiji&y", Kind::Lesson, "a.ichiji", 1},
        {"escaped_japanese_name", page + "?lesson=%E5%9B%9E%E8%BB%A2.ichiji#scene=1000", Kind::Lesson,
         "回転.ichiji", 1000},
        {"name_with_space", page + "?lesson=unit%201.ichiji", Kind::Lesson, "unit 1.ichiji", 1},
        {"scene", page + "#v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111", Kind::Scene, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const lesson::PageRequest r = ReadPageAddress(c.address);
        EXPECT_EQ(r.kind, c.kind) << r.error;
        EXPECT_EQ(r.lessonName, c.lesson);
        EXPECT_EQ(r.sceneNumber, c.sceneNumber);
        // The scene is compared only for this kind; the others are not asked for one.
        if (c.kind == Kind::Scene) {
            EXPECT_EQ(r.scene, kRotation30);
        }
    }
}

// The name is decoded before it is checked, so "%2F" and "%2E%2E" are refused like "/" and "..".
// It is decoded once only: "a%252F" becomes "a%2F", whose "%" is itself a character not allowed.
// Scene numbers run from 1 to 1000, and one too big for an int gets the same message about the
// range instead of wrapping round.
TEST(PageAddress, ALessonNameThatIsNotAPlainFileNameIsRefused) {
    const std::string page = "https://school.example.jp/ichiji/index.html";
    const struct {
        const char* name;
        std::string address;
        const char* message;
    } cases[] = {
        {"folder", page + "?lesson=units/a.ichiji", "フォルダを含んでいます"},
        {"escaped_folder", page + "?lesson=units%2Fa.ichiji", "フォルダを含んでいます"},
        {"backslash", page + "?lesson=units%5Ca.ichiji", "フォルダを含んでいます"},
        {"parent", page + "?lesson=..%2Fa.ichiji", "フォルダ"},
        {"dots", page + "?lesson=...ichiji", "「..」"},
        {"escaped_dots", page + "?lesson=%2E%2E.ichiji", "「..」"},
        {"hidden", page + "?lesson=.a.ichiji", "「.」で始まる"},
        {"other_address", page + "?lesson=https://evil.example/a.ichiji", "フォルダ"},
        {"scheme", page + "?lesson=javascript:a.ichiji", "使えない文字"},
        {"double_escape", page + "?lesson=a%252F.ichiji", "使えない文字"},
        {"control_character", page + "?lesson=a%0A.ichiji", "使えない文字"},
        {"not_a_lesson_file", page + "?lesson=index.html", "授業ファイル（.ichiji）の名前ではありません"},
        {"only_the_extension", page + "?lesson=.ichiji", "「.」で始まる"},
        {"empty", page + "?lesson=", "名前がありません"},
        {"no_value", page + "?lesson", "名前がありません"},
        {"twice", page + "?lesson=a.ichiji&lesson=b.ichiji", "「lesson」が 2 度"},
        {"bad_escape", page + "?lesson=a%G0.ichiji", "16 進数"},
        {"too_long_name", page + "?lesson=" + std::string(201, 'a') + ".ichiji", "長すぎます"},
        {"scene_number_zero", page + "?lesson=a.ichiji#scene=0", "1 から 1000 まで"},
        {"scene_number_too_big", page + "?lesson=a.ichiji#scene=1001", "1 から 1000 まで"},
        {"scene_number_not_a_number", page + "?lesson=a.ichiji#scene=two", "1 から 1000 まで"},
        {"scene_number_huge", page + "?lesson=a.ichiji#scene=99999999999", "1 から 1000 まで"},
        {"lesson_and_a_scene_link", page + "?lesson=a.ichiji#v=1&k=0,1,0,0&m=1,0,0,1&f=1111",
         "scene=番号 だけ"},
        {"scene_number_without_a_lesson", page + "#scene=2", "?lesson=授業.ichiji と一緒に"},
        {"bad_scene", page + "#v=1&k=0,1,0&m=1,0,0,1&f=1111", "文字が 3 つ"},
        {"too_long", page + "#" + std::string(2000, 'x'), "リンクが長すぎます"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const lesson::PageRequest r = ReadPageAddress(c.address);
        EXPECT_EQ(r.kind, Kind::Refused);
        // Holds even where the name itself is good, as with a.ichiji#scene=0, so a caller that
        // overlooks the kind has no file name to open.
        EXPECT_TRUE(r.lessonName.empty()) << "a refusal hands on no name";
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

TEST(LinkArgument, LinksAreToldFromFileNames) {
    const struct {
        const char* argument;
        bool link;
    } cases[] = {
        {"https://school.example.jp/index.html#v=1&k=0,1,0,0", true},
        {"http://localhost:8000/#v=1", true},
        {"#v=1&k=0,1,0,0", true},
        {"v=1&k=0,1,0,0", true},
        {"#", true},
        {"rotations.ichiji", false},
        {"/home/t/授業.ichiji", false},
        {"C:\\Users\\t\\a.ichiji", false},
        {"./v=1.ichiji", false},
        {"://x", false},
        {"1http://x", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(lesson::LooksLikeLink(c.argument), c.link);
    }
}

}  // namespace

// A class's exercise set in the link: the seed and each template's count,
// read back to the same set, which makes the same questions.
TEST(SceneLinkExercises, ADrawnSetTravelsAndMakesTheSameQuestions) {
    exercise::ExerciseSet set;
    set.seed = 20270102;
    // Each item is a template, a count and an optional written-out question. It is left empty
    // here, since only drawn items can go into a link.
    set.items = {{exercise::Template::Rotation, 3, std::nullopt},
                 {exercise::Template::Inverse, 2, std::nullopt},
                 {exercise::Template::PointImage, 1, std::nullopt}};
    std::string why;
    const auto f = SceneFragment(kRotation30, set, &why);
    ASSERT_TRUE(f) << why;
    // The field x is the seed, a semicolon, then kind*count joined by commas. A count of 1 is left
    // out, so the last item is "point-image" without "*1".
    EXPECT_EQ(*f, "v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111&x=20270102;rotation*3,inverse*2,point-image");
    for (const std::string& link : {*f, "https://s.example/i.html#" + *f}) {
        const auto read = ReadSceneLink(link);
        ASSERT_TRUE(read.scene) << read.error;
        EXPECT_EQ(*read.scene, kRotation30);
        ASSERT_TRUE(read.exercises);
        EXPECT_EQ(*read.exercises, set);
        // Makes the questions from the set before and after its journey: 3 + 2 + 1 = 6 each. The
        // seed and counts are all the link holds, so equal prompts and answers rest on MakeSet
        // giving the same result for the same set.
        const auto a = exercise::MakeSet(set), b = exercise::MakeSet(*read.exercises);
        ASSERT_EQ(a.exercises.size(), 6u);
        // Has to stop the test if the sizes differ, because the loop indexes both lists by the
        // length of the first.
        ASSERT_EQ(b.exercises.size(), a.exercises.size());
        for (std::size_t i = 0; i < a.exercises.size(); ++i) {
            EXPECT_EQ(exercise::Prompt(b.exercises[i]), exercise::Prompt(a.exercises[i]));
            EXPECT_EQ(b.exercises[i].AnswerTexts(), a.exercises[i].AnswerTexts());
        }
    }
    const auto page = ReadPageAddress("https://s.example/i.html#" + *f);
    ASSERT_EQ(page.kind, Kind::Scene) << page.error;
    EXPECT_EQ(page.exercises, std::optional(set));
    // Without a set the link is as it always was.
    EXPECT_EQ(SceneFragment(kRotation30, std::nullopt), SceneFragment(kRotation30));
    // A link without x gives an empty optional, not an empty set.
    EXPECT_FALSE(ReadSceneLink(*SceneFragment(kRotation30)).exercises);
}

TEST(SceneLinkExercises, ABadSetIsRefusedSayingWhat) {
    // A complete scene that ends in "x=", so each case adds just the field's value and the fault
    // lies in the set. Counts run from 1 to 30 and seeds from 0 to 999999999. In the last case
    // both counts of 20 are in range, but the set of 40 is refused as a whole.
    const std::string scene = "v=1&k=0,1,0,0&m=1,0,0,1&f=1111&x=";
    const struct {
        const char* set;
        const char* says;
    } cases[] = {
        {"12;spin*2", "「x」（演習）の 1 番目: 知らない種類「spin」です"},
        {"12;rotation*10000", "「x」（演習）の 1 番目の数: 「10000」は 1 から 30 までの整数ではありません"},
        {"12;rotation*0", "の数: 「0」は 1 から 30 までの整数ではありません"},
        {"12;rotation*", "の数: 「」は"},
        {"ten;rotation", "「x」（演習）の種: 「ten」は 0 から 999999999 までの整数ではありません"},
        {"1000000000;rotation", "の種: 「1000000000」は"},
        {";rotation", "の種: 「」は"},
        {"12;", "演習がひとつもありません"},
        {"rotation*3", "種;種類*数,… の形ではありません"},
        {"12;rotation*20,inverse*20", "「x」（演習）: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        const auto read = ReadSceneLink(scene + c.set);
        // A fault in the exercises refuses the scene too, although its own fields are good;
        // nothing is opened by halves.
        EXPECT_FALSE(read.scene);
        EXPECT_FALSE(read.exercises);
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
        EXPECT_EQ(ReadPageAddress("https://s.example/i.html#" + scene + c.set).kind, Kind::Refused);
    }
}

// An item that carries its own question cannot be expressed as kind*count, so the writer refuses
// the set rather than send a link that would draw a different question.
TEST(SceneLinkExercises, AWrittenOutExerciseIsNotCarried) {
    exercise::ExerciseSet set;
    set.seed = 5;
    exercise::Question q;
    q.kind = exercise::Template::Inverse;
    q.a = {"2", "0", "0", "1"};
    set.items = {{exercise::Template::Rotation, 2, std::nullopt},
                 {exercise::Template::Inverse, 1, q}};
    // Shows first that the set is valid in itself, so the refusals below come from the link and
    // not from a faulty exercise.
    ASSERT_TRUE(exercise::MakeSet(set).error.empty()) << exercise::MakeSet(set).error;
    std::string why;
    EXPECT_FALSE(SceneFragment(kRotation30, set, &why));
    EXPECT_NE(why.find("リンクに入れられません"), std::string::npos) << why;
    // SceneLink passes the refusal on and can be called without a place for the reason.
    EXPECT_FALSE(lesson::SceneLink("https://s.example/i.html", kRotation30, set));
}
