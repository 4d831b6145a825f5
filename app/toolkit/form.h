#pragma once
#include <QScrollArea>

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyOuterGeometry();

    QWidget* client_;
    int top_ = 0, left_ = 0, width_ = 0, height_ = 0;
    bool activated_ = false;
};
