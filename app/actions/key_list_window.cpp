#include "app/actions/key_list_window.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

KeyListWindow::KeyListWindow(QWidget* parent, const std::vector<WindowAction>& actions)
    : QDialog(parent), table_(new QTableWidget(static_cast<int>(actions.size()), 2, this)) {
    setWindowTitle(QStringLiteral("キー一覧"));
    setAccessibleName(QStringLiteral("キー一覧"));
    setModal(false);
    table_->setAccessibleName(QStringLiteral("操作とキー"));
    table_->setHorizontalHeaderLabels({QStringLiteral("操作"), QStringLiteral("キー")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    int row = 0;
    for (const WindowAction& a : actions) {
        table_->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(a.Caption)));
        table_->setItem(row, 1, new QTableWidgetItem(KeyText(a)));
        ++row;
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    resize(420, 560);
}
