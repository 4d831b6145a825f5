#pragma once
// Lesson files: a title and a list of scenes a teacher prepares beforehand,
// each the eight keypad texts and the four figure boxes, and in version 2
// also points, a chain's earlier steps and the invariant-lines box. Reading
// checks everything before anything is returned, so a refused file changes
// nothing.
// Plain C++ (nlohmann-json), no Qt: it is fuzzed on its own.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/language.h"
#include "exercise/exercise_set.h"

namespace lesson {

// The newest version read and written. A lesson whose scenes hold nothing
// beyond the texts and boxes is written as version 1, which earlier builds
// read; version 3 brought the exercise set and titles in two languages.
inline constexpr int kVersion = 3;
inline constexpr std::size_t kMaxBytes = 1024 * 1024;
inline constexpr std::size_t kMaxScenes = 1000;
// Keys of one text: more than any number the keypad is meant for, few
// enough that a file cannot make a commit slow.
inline constexpr std::size_t kMaxKeys = 100;
inline constexpr std::size_t kMaxTitle = 200;
// Points a scene may hold, and earlier steps of its chain (three steps in all).
inline constexpr std::size_t kMaxPoints = 3;
inline constexpr std::size_t kMaxChain = 2;

struct Scene {
    std::string caption;                // may be empty
    // From version 3 the caption may be given in English as well (or in
    // English alone: then `caption` holds it too); empty when not.
    std::string captionEn;
    std::array<std::string, 4> curve;   // a, b, c, d of y = ax^3 + bx^2 + cx + d
    std::array<std::string, 4> matrix;  // row by row
    // Triangle, square, cat, curve.
    std::array<bool, 4> figures{};
    // What a scene may hold beyond the eight texts and four boxes; all empty
    // or off in a scene that has none of it, so such a scene is one of before.
    // The points put down on the source view, P, Q, R in order (at most
    // kMaxPoints), each x and y as keypad texts.
    std::vector<std::array<std::string, 2>> points;
    // The earlier steps of a chain of transformations, the first applied
    // first (at most kMaxChain); the scene's matrix is the step after them.
    std::vector<std::array<std::string, 4>> chain;
    // The box that draws the invariant lines.
    bool invariant = false;
    bool operator==(const Scene&) const = default;
    // Whether the scene holds anything that only version 2 can say.
    bool NeedsVersion2() const { return !points.empty() || !chain.empty() || invariant; }
    // The caption to show in a language: its own where given, else the other.
    const std::string& CaptionIn(algebra::Language language) const;
};

struct Lesson {
    std::string title;
    // From version 3 the title may be given in English as well (or in
    // English alone: then `title` holds it too); empty when not.
    std::string titleEn;
    // The title to show in a language: its own where given, else the other.
    const std::string& TitleIn(algebra::Language language) const;
    // Whether a title or a caption is given in English: version 3.
    bool NeedsVersion3() const;
    std::vector<Scene> scenes;
    // The class's exercises (version 3): templates drawn from a seed and
    // fixed exercises, already checked to make a sound set.
    std::optional<exercise::ExerciseSet> exercises;
    bool operator==(const Lesson&) const = default;
};

struct ReadResult {
    std::optional<Lesson> lesson;
    // When refused: where the fault is and what it is, in the window's
    // language ("scenes[2].matrix[1]: ..." or "3行 12列: ...").
    std::string error;
};

// Reads a lesson from the bytes of a file. An ASCII "/" in a text is read as
// "／".
ReadResult ReadLesson(std::string_view bytes);
// The file text of a lesson (UTF-8 JSON, two-space indent, a newline at the
// end): version 1 when no scene needs version 2, else version 2; version 3
// when it holds an exercise set.
std::string WriteLesson(const Lesson& lesson);

// An exercise set alone, the value of a lesson's "exercises" field as JSON
// text; refused with the place and the fault as ReadLesson refuses.
struct ExerciseSetRead {
    std::optional<exercise::ExerciseSet> set;
    std::string error;
};
ExerciseSetRead ReadExerciseSet(std::string_view bytes);

// The keys that type a text on the keypad, in order ("Sin", "Cos", "√", "／",
// "-", "0".."9"), or nothing when the keypad cannot type it: a character it
// has no key for, "Sin"/"Cos" on a curve target, or more than kMaxKeys keys.
// `why` gets the reason then. (A "／" first is typed after a key and "CLR".)
// The matrix's texts, a chain's and a point's are matrixTarget texts.
std::optional<std::vector<std::string>> KeysOf(std::string_view text, bool matrixTarget,
                                               std::string* why = nullptr);

// The views show the plane from −kViewHalfWidth to kViewHalfWidth on each
// axis (the window's ZahyoHaba, 20 units across).
inline constexpr int kViewHalfWidth = 10;

// Whether a point's coordinate text lies on the views: its value as the
// keypad evaluates it (a single) from −kViewHalfWidth to kViewHalfWidth,
// both edges included, which are the places a click on the source view can
// put a point down at. A text that does not evaluate counts as 0, as when
// typed. A point off the views could not be seen nor dragged away, yet
// would hold one of the three places. `why` gets the reason when not.
bool CoordinateOnView(std::string_view text, std::string* why = nullptr);

// The figure names of the file, in box order.
inline constexpr std::array<const char*, 4> kFigureNames = {"triangle", "square", "cat", "curve"};

}  // namespace lesson
