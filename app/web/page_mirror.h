#pragma once
// The window as a screen reader should find it in the page. Qt 6.4 for the
// browser gives the page no accessibility tree: a screen reader sees only a
// canvas. The mirror reads the program's own accessibility interfaces (the
// ones a desktop screen reader reads over AT-SPI) and hands the page a tree
// of them, whenever something it shows has changed, for the page to build an
// off-screen copy of the window out of real elements (packaging/web/mirror.js).
// A button pressed in that copy comes back here and is clicked as a mouse
// clicks it.
//
// The tree is JSON: {"title": …, "windows": [node…]}, a node
// {"id": n, "role": …, "name": …, "value": …, "description": …,
// "checked": bool, "disabled": bool, "live": bool, "mathml": …,
// "children": [node…]} with the keys that do not hold (or are empty) left
// out. Roles: "window", "dialog", "alert", "group", "text", "button",
// "checkbox", "radio", "math". A "math" node is a piece of mathematics (an
// object of role Equation): its name is its plain text, and "mathml" its
// presentation MathML (<math>…</math>), the object's text
// QAccessible::UserText, for the page to show as mathematics, so that a
// screen reader reads it as such. Only what is on screen is in it; containers without
// a role of their own (the client area, the views) are left out, their
// children taken up into their parent.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAccessibleInterface;
class QWidget;

class PageMirror final : public QObject {
  public:
    using Sink = std::function<void(const QByteArray& tree)>;

    // Mirrors every window of the program with `window`'s title as the
    // page's; `liveLine` (may be null) is read as a polite live region: a
    // screen reader reads it out whenever it changes. Until Start() the sink
    // gets nothing.
    PageMirror(QWidget& window, const QWidget* liveLine, Sink sink, QObject* parent = nullptr);

    // Sends the tree now and from then on whenever it changes: after a
    // paint of anything but a view, a window shown or hidden, a title,
    // enabled state or accessible name changed.
    void Start();

    // The tree as it stands.
    QByteArray Tree() const;

    // Presses the control with the tree's id `id` as a mouse click at its
    // place does (a check box on its box). Refused, with nothing done, for an
    // id that names no button or check box on screen, a disabled one, or one
    // that a modal box stands in front of.
    bool Press(unsigned id);

    // Sends the tree if it differs from the last one sent.
    void Refresh();

    static QByteArray Quoted(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Schedule();
    void Write(QAccessibleInterface* node, QByteArray& out, bool& first) const;

    QPointer<QWidget> window_;
    QPointer<const QWidget> liveLine_;
    Sink sink_;
    QByteArray sent_;
    bool started_ = false;
    bool scheduled_ = false;
};
