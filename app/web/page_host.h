#pragma once
// What the page's parts are given of the main window, instead of the window:
// the window as a widget (messages, its title and its controls' texts), its
// two views, its facts line, and the few things they ask of it.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TPaintBox;
struct OpenLesson;

struct PageHost {
    QWidget* window = nullptr;
    TPaintBox* sourceView = nullptr;
    TPaintBox* transformedView = nullptr;
    const QWidget* factsLine = nullptr;  // read out by screen readers as it changes
    // The repaint pass, both views whole, the state as it stands.
    std::function<void()> repaint;
    // The zoom at which the window fits the page, in per cent.
    std::function<void(int percent)> setFitZoom;
    // A scene's link opened as one step of undo (a message where refused).
    std::function<void(const QString& link)> openLink;
    // A lesson fetched beside the page, opened at a scene (0 the first).
    std::function<void(std::shared_ptr<OpenLesson> lesson, int scene)> openLesson;
    // Files dropped on the page, opened as a drop on the window is.
    std::function<void(const QStringList& files)> dropFiles;
};

// The host the page's callbacks from JavaScript reach (set once at start-up
// by SetPageHost; empty until then).
const PageHost& CurrentPageHost();
void SetPageHost(PageHost host);
