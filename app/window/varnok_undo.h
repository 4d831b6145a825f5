#pragma once
// The window's steps for undo and redo (board/history.h): the board as each
// step left it, with the lesson open then.
#include <memory>

#include "board/board.h"
#include "board/history.h"

struct OpenLesson;

struct WindowSnapshot {
    // The board as the step left it. Only a scene step puts its figure and
    // invariant-lines boxes back: a commit does not touch them.
    board::Board Board;
    std::shared_ptr<OpenLesson> Lesson;
    int Scene = 0;
    bool SceneStep = false;  // the step that led here opened a lesson scene
};

using UndoHistory = board::History<WindowSnapshot>;
