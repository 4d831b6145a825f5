#pragma once
// A matrix set on the board as if its four entries had been typed on the
// keypad: 11 selected, each text typed key by key and committed with 決定.
// The board then holds exactly what the typing gives (labels, matrix
// display, stored singles, the target after the last 決定); only the undo
// step is left to the caller, which records one for the four. Plain C++.
#include <array>
#include <optional>
#include <string>

#include "board/board.h"

namespace board {

// The board after typing `texts` (entries 11, 12, 21, 22) into `from`. An
// entry in progress is given up first, as a click on another target cannot
// take it. None when a text is one the keypad does not type.
std::optional<Board> TypeMatrix(Board from, const std::array<std::string, 4>& texts);

}  // namespace board
