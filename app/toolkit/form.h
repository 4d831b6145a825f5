#pragma once
#include <QScrollArea>
#include <QStringList>
#include <functional>

#include "app/toolkit/event.h"
#include "plane/types.h"

// A top-level window whose controls stand at fixed places on a client
// surface; scroll bars appear only while the window is smaller than the
// controls' extent. Top/Left/Width/Height are those of the outer window.
class TForm : public QScrollArea {
    Q_OBJECT
public:
    TForm();

    // The surface the controls are children of.
    QWidget* Client() const { return client_; }

    TNotifyEvent OnCreate;
    // Fires once, when the window is first shown, before anything is painted.
    // Coming back from another application or another window of the program
    // does not fire it again.
    TNotifyEvent OnActivate;

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetColor(TColor color);
    void SetTop(int top);
    void SetLeft(int left);
    void SetWidth(int width);
    void SetHeight(int height);
    // Recomputes the extent of the controls (call after placing them).
    void UpdateExtent();

    bool Activated() const { return activated_; }

    // Files dropped on the window, as local paths. Setting it lets the
    // window take drops of files (and only of files).
    void SetOnDropFiles(std::function<void(const QStringList&)> handler);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ApplyOuterGeometry();

    QWidget* client_;
    std::function<void(const QStringList&)> onDropFiles_;
    int top_ = 0, left_ = 0, width_ = 0, height_ = 0;
    bool activated_ = false;
};
