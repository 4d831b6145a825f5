#pragma once
#include <QDialog>

#include "app/actions/window_actions.h"

class QTableWidget;

// The small window F1 opens: every action of the window with its keys, built
// from the action table. It does not block the main window; Escape closes it.
class KeyListWindow final : public QDialog {
    Q_OBJECT
public:
    KeyListWindow(QWidget* parent, const std::vector<WindowAction>& actions);
    QTableWidget* Table() const { return table_; }
    // The title, the headings and every row again, in the language spoken now.
    void ApplyCaptions();

private:
    const std::vector<WindowAction>& actions_;
    QTableWidget* table_;
};
