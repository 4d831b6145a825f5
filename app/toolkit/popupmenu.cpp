#include "app/toolkit/popupmenu.h"

#include <QAction>
#include <QMenu>

void TPopupMenu::AttachTo(QWidget* control, Builder build) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, control,
                     [control, build = std::move(build)](const QPoint& at) {
                         QMenu menu(control);
                         menu.setAccessibleName(QStringLiteral("操作の一覧"));
                         for (Item& item : build()) {
                             if (item.BreakBefore && !menu.isEmpty()) menu.addSeparator();
                             // A tab puts the key in the menu's key column
                             // without making it a shortcut of the menu.
                             QString text = item.Caption;
                             if (!item.ShortCut.isEmpty()) text += u'\t' + item.ShortCut;
                             QAction* action = menu.addAction(text);
                             action->setEnabled(item.Enabled);
                             QObject::connect(action, &QAction::triggered, control,
                                              [run = std::move(item.OnClick), control] {
                                                  RunGuarded(
                                                      [&run](TObject*) {
                                                          if (run) run();
                                                      },
                                                      control);
                                              });
                         }
                         menu.exec(control->mapToGlobal(at));
                     });
}
