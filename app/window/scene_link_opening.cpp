/*
 * Reads a link into a scene and hands it to the caller's callback, then its exercise set if there
 * is one, or else shows why the link was refused.
 */
#include "app/window/scene_link_opening.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/toolkit/message.h"
#include "lesson/scene_link.h"

QString SceneLinkRefusal(const QString& link, const QString& why) {
    // A link may be 2,000 characters: its beginning says which one it was.
    constexpr int kShown = 80;
    // A link of 80 characters stays whole; one of 81 loses its last and gains the ellipsis.
    const QString shown = link.size() > kShown ? link.left(kShown) + QStringLiteral("…") : link;
    // One arg call fills both places, so a "%2" inside the link is not taken for a placeholder.
    return QCoreApplication::translate("Link", "リンク「%1」は場面として開けません。\n%2")
        .arg(shown, why);
}

bool OpenSceneLink(QWidget& form, const QString& link, bool deferMessages,
                   const std::function<void(const lesson::Scene&)>& open,
                   const std::function<void(const exercise::ExerciseSet&)>& startExercises) {
    // Named, because the string_view below only points into these bytes.
    const QByteArray bytes = link.toUtf8();
    const lesson::LinkResult read = lesson::ReadSceneLink(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!read.scene) {
        const QString text = SceneLinkRefusal(
            link, QString::fromUtf8(read.error.data(), static_cast<qsizetype>(read.error.size())));
        if (deferMessages) {
            // With the form as context, the message is dropped if the form is destroyed first.
            QTimer::singleShot(0, &form, [&form, text] { ShowMessage(&form, text); });
        } else {
            ShowMessage(&form, text);
        }
        return false;
    }
    open(*read.scene);
    if (read.exercises && startExercises) {
        // At start-up the mode's window comes once the main window is up.
        if (deferMessages) {
            // Callback and set are captured by copy, since this function has returned by then.
            QTimer::singleShot(0, &form, [startExercises, set = *read.exercises] { startExercises(set); });
        } else {
            startExercises(*read.exercises);
        }
    }
    return true;
}
