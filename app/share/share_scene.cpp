/*
 * Opens the share window for a scene and supplies the function that turns a page address into a
 * link. On the web the page's own address is read from the browser; elsewhere there is none to
 * offer.
 */
#include "app/share/share_scene.h"

#include <algorithm>

#include "app/share/share_window.h"
#include "lesson/scene_link.h"

#ifdef Q_OS_WASM
#include <emscripten.h>

#include <QByteArray>

// The page's address into out (at most size bytes with the closing zero);
// returns its whole length in bytes.
EM_JS(int, ichiji_page_own_address, (char* out, int size), {
    const text = String(window.location.href);
    stringToUTF8(text, out, size);
    return lengthBytesUTF8(text);
});
#endif

std::optional<QString> PageOwnAddress() {
#ifdef Q_OS_WASM
    // Longer than any link is refused anyway: what does not fit is cut.
    QByteArray text(8192, '\0');
    const int length = ichiji_page_own_address(text.data(), static_cast<int>(text.size()));
    // The length returned is that of the whole address, even when it was cut. 60 bytes stay 60,
    // while 9000 become 8191, the buffer less its closing zero.
    text.truncate(std::min(length, static_cast<int>(text.size()) - 1));
    return QString::fromUtf8(text);
#else
    return std::nullopt;
#endif
}

void ShowShareWindow(QWidget& form, int zoomPercent, const std::optional<lesson::Scene>& scene,
                     const QString& whyNot, const QString& lessonPath, int sceneNumber,
                     const std::optional<exercise::ExerciseSet>& linkSet,
                     const std::optional<exercise::ExerciseSet>& codeSet) {
    // The form's existing window is used again, so the constructor's zoom counts only the first
    // time and ShowScene() is given the current one.
    auto* window = form.findChild<ShareWindow*>();
    if (!window) window = new ShareWindow(&form, PageOwnAddress(), zoomPercent);
    window->SetLesson(lessonPath, sceneNumber);
    window->SetExercises(linkSet, codeSet);
    // Captures copies, since the parameters are references that may be gone when the window asks
    // for a link later. On failure the reason goes into why, which must not be null.
    window->ShowScene(
        [scene, whyNot, linkSet](const QString& address, QString* why) -> std::optional<QString> {
            if (!scene) {
                *why = whyNot;
                return std::nullopt;
            }
            std::string reason;
            const std::optional<std::string> link =
                lesson::SceneLink(address.toStdString(), *scene, linkSet, &reason);
            if (!link) *why = QString::fromStdString(reason);
            return link ? std::optional<QString>(QString::fromStdString(*link)) : std::nullopt;
        },
        zoomPercent);
    window->show();
    window->raise();
    window->activateWindow();
}
