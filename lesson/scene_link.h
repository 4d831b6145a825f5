#pragma once
// A scene in a link: the part after '#' of the page's address, such as
//   v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111
// so that a scene can be handed on as a short address or a QR code. Texts
// are written with the keyboard's keys ("r" for √, "s" and "c" for Sin and
// Cos, "/" for ／), which need no percent escapes. Reading checks every text
// with the lesson reader's own KeysOf, so a link can hold exactly what a
// lesson scene can. docs/link-format.md describes the format.
// Plain C++, no Qt: the page, the share window and the command line use it.
#include <optional>
#include <string>
#include <string_view>

#include "exercise/exercise_set.h"
#include "lesson/lesson.h"

namespace lesson {

// The link format's version, the "v" field.
inline constexpr int kLinkVersion = 1;
// The longest address read or made, in characters.
inline constexpr std::size_t kMaxLinkChars = 2000;

struct LinkResult {
    std::optional<Scene> scene;
    // The class's exercise set, when the link carries one ("x").
    std::optional<exercise::ExerciseSet> exercises;
    // When refused: what is wrong, in the window's language, naming the field
    // («「m」 2 番目: …»). The caller says which link it was.
    std::string error;
};

// The fragment of a scene, without '#': "v=1&k=…&m=…&f=…" and, only where
// the scene has them, its chain's earlier steps, points and invariant box.
// Nothing when a text is not one the keypad types (then `why` says which).
// The caption is not carried.
std::optional<std::string> SceneFragment(const Scene& scene, std::string* why = nullptr);
// The same with an exercise set in the "x" field: its seed and, for each
// item, its template and count. A set with an exercise a teacher wrote out
// is not carried (nothing, and `why` says so): a link holds drawn sets only.
std::optional<std::string> SceneFragment(const Scene& scene,
                                         const std::optional<exercise::ExerciseSet>& exercises,
                                         std::string* why = nullptr);

// The link that opens a scene on a page: the page's address without its query
// and fragment, then '#' and the scene's fragment. Nothing when the scene
// cannot be written or the link would be longer than kMaxLinkChars.
std::optional<std::string> SceneLink(std::string_view pageAddress, const Scene& scene,
                                     std::string* why = nullptr);
std::optional<std::string> SceneLink(std::string_view pageAddress, const Scene& scene,
                                     const std::optional<exercise::ExerciseSet>& exercises,
                                     std::string* why = nullptr);

// Reads a scene from a whole address ("https://…/index.html#v=1&…"), or a
// fragment with or without its '#'. Percent escapes are undone first.
LinkResult ReadSceneLink(std::string_view link);

// What the page's own address asks for.
struct PageRequest {
    enum class Kind {
        Plain,   // nothing after the address: the page starts as usual
        Scene,   // "#v=1&…": open `scene`
        Lesson,  // "?lesson=NAME" (and "#scene=N"): fetch NAME beside the page
        Refused, // `error` says why; the page starts as usual
    };
    Kind kind = Kind::Plain;
    Scene scene;
    std::optional<exercise::ExerciseSet> exercises;  // with Kind::Scene, when "x" is given
    std::string lessonName;  // a plain file name ending in ".ichiji"
    int sceneNumber = 1;     // 1-based; whether the lesson has it is known once it is read
    std::string error;
};

// Reads the page's address: "?lesson=NAME" with an optional "#scene=N", or a
// scene's fragment, or neither. Other query parameters are left alone. The
// lesson's name is a plain file name: no folder, no "..", no scheme or other
// address, no character that could change what is fetched.
PageRequest ReadPageAddress(std::string_view address);

// Whether a command-line argument is meant as a link rather than a file:
// "#…", "v=…", or an address with a scheme ("https://…").
bool LooksLikeLink(std::string_view argument);

}  // namespace lesson
