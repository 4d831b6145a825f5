#include "app/web/page_mirror.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>

#include "app/toolkit/paintbox.h"

namespace {

// The page's role for a control of the program, or null for one that only
// holds others (the client area, the views' boxes) or has no role the page
// knows.
const char* RoleOf(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Grouping:
            return "group";
        case QAccessible::StaticText:
        case QAccessible::EditableText:
            return "text";
        case QAccessible::Button:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
            return "button";
        case QAccessible::CheckBox:
            return "checkbox";
        case QAccessible::RadioButton:
            return "radio";
        case QAccessible::Equation:
            return "math";
        default:
            return nullptr;
    }
}

// A window's own role: a message box is an alert, a dialog a dialog, any
// other window a window.
const char* WindowRoleOf(QAccessible::Role role) {
    switch (role) {
        case QAccessible::AlertMessage:
            return "alert";
        case QAccessible::Dialog:
            return "dialog";
        default:
            return "window";
    }
}

bool Pressable(const char* role) {
    return role && (qstrcmp(role, "button") == 0 || qstrcmp(role, "checkbox") == 0 ||
                    qstrcmp(role, "radio") == 0);
}

}  // namespace

PageMirror::PageMirror(QWidget& window, const QWidget* liveLine, Sink sink, QObject* parent)
    : QObject(parent), window_(&window), liveLine_(liveLine), sink_(std::move(sink)) {}

void PageMirror::Start() {
    if (started_) return;
    started_ = true;
    qApp->installEventFilter(this);
    Refresh();
}

QByteArray PageMirror::Quoted(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

void PageMirror::Write(QAccessibleInterface* node, QByteArray& out, bool& first) const {
    const QAccessible::State state = node->state();
    if (state.invisible) return;
    const bool topLevel = node->parent() && node->parent()->role() == QAccessible::Application;
    const QString name = node->text(QAccessible::Name);
    const char* role = topLevel ? WindowRoleOf(node->role()) : RoleOf(node->role());
    // A leaf with a name but a role the page does not know is still read.
    if (!role && !name.isEmpty() && node->childCount() == 0) role = "text";
    if (!role) {
        // Its children take its place.
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i)) Write(child, out, first);
        return;
    }
    if (!first) out += ',';
    first = false;
    out += "{\"id\":" + QByteArray::number(QAccessible::uniqueId(node)) + ",\"role\":\"" + role +
           "\",\"name\":" + Quoted(name);
    // A field's contents (the share window's link) are its value, not its
    // name; the page reads both. A view whose name is its text already
    // (the details window) says it once.
    if (node->role() == QAccessible::EditableText) {
        const QString value = node->text(QAccessible::Value);
        if (!value.isEmpty() && value != name) out += ",\"value\":" + Quoted(value);
    }
    // What a control is, where its name is what it says (a note).
    if (const QString description = node->text(QAccessible::Description); !description.isEmpty())
        out += ",\"description\":" + Quoted(description);
    if (state.checkable || qstrcmp(role, "checkbox") == 0 || qstrcmp(role, "radio") == 0)
        out += state.checked ? ",\"checked\":true" : ",\"checked\":false";
    if (state.disabled) out += ",\"disabled\":true";
    // Mathematics for the page to show as such: its MathML, where the
    // object gives it (a line of the 途中式 window).
    if (qstrcmp(role, "math") == 0)
        if (const QString mathml = node->text(QAccessible::UserText); !mathml.isEmpty())
            out += ",\"mathml\":" + Quoted(mathml);
    if (liveLine_ && node->object() == liveLine_) out += ",\"live\":true";
    if (node->childCount() > 0) {
        QByteArray children;
        bool none = true;
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i)) Write(child, children, none);
        if (!none) out += ",\"children\":[" + children + ']';
    }
    out += '}';
}

QByteArray PageMirror::Tree() const {
    QByteArray out =
        "{\"title\":" + Quoted(window_ ? window_->windowTitle() : QString()) + ",\"windows\":[";
    bool first = true;
    if (QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp)) {
        for (int i = 0; i < app->childCount(); ++i) {
            QAccessibleInterface* w = app->child(i);
            if (!w || !w->object() || !w->object()->isWidgetType()) continue;
            // Windows of their own only: a tooltip repeats what the tree
            // holds already, and a popup menu is no window.
            const auto* widget = static_cast<const QWidget*>(w->object());
            const Qt::WindowType type = widget->windowType();
            if (widget->isVisible() && type != Qt::ToolTip && type != Qt::Popup)
                Write(w, out, first);
        }
    }
    out += "]}";
    return out;
}

bool PageMirror::Press(unsigned id) {
    QAccessibleInterface* node = QAccessible::accessibleInterface(id);
    if (!node || !node->isValid() || !Pressable(RoleOf(node->role()))) return false;
    auto* button = qobject_cast<QAbstractButton*>(node->object());
    if (!button || !button->isVisible() || !button->isEnabled()) return false;
    // A modal box stands in front of every other window, for a click too.
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal != button->window() && !modal->isAncestorOf(button))
        return false;
    QPoint at = button->rect().center();
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        // On its box: the caption's end may lie short of the middle.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    }
    const QPointF local(at), global(button->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    // The press may have hidden or deleted it (a box that closes itself).
    QPointer<QAbstractButton> still(button);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    if (still) QApplication::sendEvent(still, &release);
    Schedule();
    return true;
}

void PageMirror::Refresh() {
    QByteArray tree = Tree();
    if (tree == sent_) return;
    sent_ = std::move(tree);
    if (sink_) sink_(sent_);
}

void PageMirror::Schedule() {
    if (!started_ || scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        Refresh();
    });
}

bool PageMirror::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            // The views are drawn often (the motion) and carry no text.
            if (!qobject_cast<TPaintBox*>(watched)) Schedule();
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowTitleChange:
        case QEvent::EnabledChange:
            if (watched->isWidgetType()) Schedule();
            break;
        default:
            break;
    }
    return false;
}
