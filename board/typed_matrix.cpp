/*
 * Replays four matrix texts through the board's own key and commit calls, on a copy, so a refusal
 * midway leaves the caller's board untouched.
 */
#include "board/typed_matrix.h"

#include <vector>

namespace board {

std::optional<Board> TypeMatrix(Board from, const std::array<std::string, 4>& texts) {
    // Must precede SelectTarget, which does nothing while an entry is in progress.
    from.DropEntry();
    from.SelectTarget(static_cast<int>(kFirstMatrixTarget) + 1);
    for (const std::string& text : texts) {
        const std::optional<std::vector<std::string>> keys = lesson::KeysOf(text, true);
        if (!keys) return std::nullopt;
        for (const std::string& key : *keys)
            if (!from.PressKey(key)) return std::nullopt;  // "／" first, which no entry needs
        // Also selects the next target: 5 to 8 in turn, then back to 1.
        from.Commit();
    }
    return from;
}

}  // namespace board
