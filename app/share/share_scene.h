#pragma once
#include <QString>
#include <optional>

#include "lesson/lesson.h"

class QWidget;

// 「この場面を共有…」: the share window for `scene`, the scene on the screen
// (none, with the reason in `whyNot`, when a lesson could not hold it), made
// on first use as a child of `window` (the main window) and brought to the
// front, at the window's zoom in per cent.
// lessonPath: the open lesson's file (empty: none), sceneNumber the scene
// on the screen in it (1-based), for the link to the lesson the window can
// serve from this PC.
// linkSet: the exercise set the link carries (none: the link is the
// scene's alone); codeSet: the set whose completion codes the window reads.
void ShowShareWindow(QWidget& window, int zoomPercent, const std::optional<lesson::Scene>& scene,
                     const QString& whyNot, const QString& lessonPath = {}, int sceneNumber = 1,
                     const std::optional<exercise::ExerciseSet>& linkSet = std::nullopt,
                     const std::optional<exercise::ExerciseSet>& codeSet = std::nullopt);

// The address the page itself was opened at, in the browser; none on the
// desktop, where the teacher gives it.
std::optional<QString> PageOwnAddress();
