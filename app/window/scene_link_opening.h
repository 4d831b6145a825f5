#pragma once
#include <QString>
#include <functional>

#include "lesson/lesson.h"

class QWidget;
class TVarnok_Form;

// Opens the scene of a link ("https://…/index.html#v=1&…", or the part after
// '#', with or without it) in the window: read by the lesson library, applied
// as a lesson scene is, as one undo step. A lesson that was open is left
// (undo brings it back): the window shows the link's scene, not the lesson's.
// A link that is not a scene gets a message and changes nothing; with
// `deferMessages` (at start-up, while the window is being shown) the message
// comes from the event loop. Returns whether the scene was opened.
bool OpenSceneLink(TVarnok_Form& form, const QString& link, bool deferMessages = false);
// The same for any window: `open` shows the scene read; a refusal's message
// box is a child of `window`.
// A link that carries an exercise set ("x") then starts the 「演習」 mode on it
// by `startExercises`, after the scene is open; without one the set is not read.
bool OpenSceneLink(QWidget& window, const QString& link, bool deferMessages,
                   const std::function<void(const lesson::Scene&)>& open,
                   const std::function<void(const exercise::ExerciseSet&)>& startExercises = {});

// The message for a link that is refused: the link (shortened when long) and why.
QString SceneLinkRefusal(const QString& link, const QString& why);
