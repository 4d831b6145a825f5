#pragma once
#include <QString>

#include "lesson/lesson.h"

// The lesson the window has open: its file and its scenes. Shared by the
// undo history, so undoing the opening of a lesson brings back the one before.
struct OpenLesson {
    QString Path;
    lesson::Lesson Doc;
};

// The window title for a lesson at a scene (0-based), or for none.
QString LessonTitle(const OpenLesson* open, int scene);
