#pragma once
// The window's actions: one table from which the key handling, the views'
// context menu and the key list (F1) are all built, so a key is bound in one
// place only and the menu and the list can never disagree with the keys.
#include <QKeyCombination>
#include <QObject>
#include <QString>
#include <vector>

class TVarnok_Form;

// The section of the views' context menu an action stands in. Sections are
// shown in this order, with a separator between them; None keeps an action
// out of the menu (it is still in the key list).
enum class MenuPlace { None, Entry, History, Named, Lesson, View, Picture, Help };

struct WindowAction {
    const char* Id;       // stable name, for tests and notes
    // In Japanese, marked for translation (context "Actions"); the menu and
    // the key list show it through ActionCaption.
    const char* Caption;
    // Portable key texts, one chord each ("Ctrl+Z", "PgDown", "/"). A key of
    // the numeric pad counts as the same key of the main block.
    std::vector<const char*> Keys;
    void (*Run)(TVarnok_Form&);
    MenuPlace Menu;
    // Whether the action can act now (greys its menu entry); none: always.
    bool (*Enabled)(const TVarnok_Form&) = nullptr;
};

// Every action of the window, in the order of the menu and the key list.
const std::vector<WindowAction>& WindowActions();

// An action's caption in the language spoken now.
QString ActionCaption(const WindowAction& action);
// A chord as the table stores it: the numeric-pad flag dropped.
QKeyCombination NormalizedChord(QKeyCombination chord);
// The chords of one key text of the table.
QKeyCombination ChordOf(const char* keyText);
// The action a pressed chord runs, or nullptr. A shifted symbol (a "+" typed
// as Shift+"=", a "/" typed with Shift on some layouts) also finds the row
// of the symbol without Shift when no row takes it with Shift.
const WindowAction* FindAction(const std::vector<WindowAction>& table, QKeyCombination pressed);
// The keys of an action as a person reads them: "Ctrl+Z, Ctrl+Y".
QString KeyText(const WindowAction& action);

// Runs the table's actions for key presses anywhere in the form (whichever
// control has the focus), and gives both views the context menu. Owned by
// the form.
class WindowActionHandler final : public QObject {
    Q_OBJECT
public:
    explicit WindowActionHandler(TVarnok_Form& form);

    // Runs an action as its key or its menu entry does (under the guard).
    void Trigger(const WindowAction& action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TVarnok_Form& form_;
};
