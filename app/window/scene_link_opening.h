#pragma once
#include <QString>

class TVarnok_Form;

// Opens the scene of a link ("https://…/index.html#v=1&…", or the part after
// '#', with or without it) in the window: read by the lesson library, applied
// as a lesson scene is, as one undo step. A lesson that was open is left
// (undo brings it back): the window shows the link's scene, not the lesson's.
// A link that is not a scene gets a message and changes nothing; with
// `deferMessages` (at start-up, while the window is being shown) the message
// comes from the event loop. Returns whether the scene was opened.
bool OpenSceneLink(TVarnok_Form& form, const QString& link, bool deferMessages = false);

// The message for a link that is refused: the link (shortened when long) and why.
QString SceneLinkRefusal(const QString& link, const QString& why);
