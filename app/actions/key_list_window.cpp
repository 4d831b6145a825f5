/*
 * Fills a two-column table, caption and keys, with one row per action, and can write its texts
 * again after a change of language. The constructor fixes the row count and calls ApplyCaptions
 * for the first filling. The action vector is kept by reference, so it must outlive the window and
 * keep its length.
 */
#include "app/actions/key_list_window.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

KeyListWindow::KeyListWindow(QWidget* parent, const std::vector<WindowAction>& actions)
    : QDialog(parent),
      actions_(actions),
      table_(new QTableWidget(static_cast<int>(actions.size()), 2, this)) {
    setModal(false);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ApplyCaptions();
    table_->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    resize(420, 560);
}

void KeyListWindow::ApplyCaptions() {
    setWindowTitle(QCoreApplication::translate("KeyList", "キー一覧"));
    setAccessibleName(QCoreApplication::translate("KeyList", "キー一覧"));
    table_->setAccessibleName(QCoreApplication::translate("KeyList", "操作とキー"));
    table_->setHorizontalHeaderLabels({QCoreApplication::translate("KeyList", "操作"),
                                       QCoreApplication::translate("KeyList", "キー")});
    int row = 0;
    for (const WindowAction& a : actions_) {
        // The table widget owns its items and deletes the old one when a cell is set again, so
        // refilling leaks nothing.
        table_->setItem(row, 0, new QTableWidgetItem(ActionCaption(a)));
        table_->setItem(row, 1, new QTableWidgetItem(KeyText(a)));
        ++row;
    }
    table_->resizeColumnsToContents();
}
