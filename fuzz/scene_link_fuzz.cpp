// Any bytes as a link and as the page's address: no crash, no hang, no
// sanitizer report. A scene that is read holds only texts the keypad types,
// within the limits, and its own link reads back as the same scene. A lesson
// name that is let through is a plain file name. An exercise set that is
// read is a sound drawn set and comes back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <optional>
#include <string_view>

#include "lesson/scene_link.h"

namespace {
void CheckText(const std::string& text, bool matrix) {
    const auto keys = lesson::KeysOf(text, matrix);
    if (!keys) std::abort();
    std::string typed;
    for (const std::string& k : *keys) typed += k;
    if (typed != text) std::abort();
}

void CheckScene(const lesson::Scene& s, const std::optional<exercise::ExerciseSet>& exercises) {
    for (const std::string& t : s.curve) CheckText(t, false);
    for (const std::string& t : s.matrix) CheckText(t, true);
    if (s.points.size() > lesson::kMaxPoints || s.chain.size() > lesson::kMaxChain) std::abort();
    for (const auto& p : s.points)
        for (const std::string& t : p) CheckText(t, true);
    for (const auto& m : s.chain)
        for (const std::string& t : m) CheckText(t, true);
    // A set that is read is a sound drawn set, within the limits.
    if (exercises) {
        const exercise::MadeSet made = exercise::MakeSet(*exercises);
        if (!made.error.empty() || made.exercises.empty() ||
            made.exercises.size() > exercise::kMaxExercises || exercises->seed > exercise::kMaxSeed)
            std::abort();
        for (const exercise::SetItem& item : exercises->items)
            if (item.fixed) std::abort();
    }
    const auto fragment = lesson::SceneFragment(s, exercises);
    if (!fragment) std::abort();
    const lesson::LinkResult again = lesson::ReadSceneLink(*fragment);
    if (!again.scene || !(*again.scene == s) || again.exercises != exercises) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const lesson::LinkResult read = lesson::ReadSceneLink(bytes);
    if (read.scene) {
        CheckScene(*read.scene, read.exercises);
    } else if (read.error.empty() || read.exercises) {
        std::abort();  // a refusal always says why
    }
    using Kind = lesson::PageRequest::Kind;
    const lesson::PageRequest page = lesson::ReadPageAddress(bytes);
    switch (page.kind) {
        case Kind::Refused:
            if (page.error.empty() || !page.lessonName.empty()) std::abort();
            break;
        case Kind::Lesson: {
            const std::string& n = page.lessonName;
            if (n.empty() || n[0] == '.' || n.find_first_of("/\\:?#%") != std::string::npos ||
                n.find("..") != std::string::npos)
                std::abort();
            if (page.sceneNumber < 1 || page.sceneNumber > static_cast<int>(lesson::kMaxScenes))
                std::abort();
            break;
        }
        case Kind::Scene:
            CheckScene(page.scene, page.exercises);
            break;
        case Kind::Plain:
            break;
    }
    return 0;
}
