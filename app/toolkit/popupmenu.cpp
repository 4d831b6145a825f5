#include "app/toolkit/popupmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

void TPopupMenu::AttachTo(QWidget* control, Builder build) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, control,
                     [control, build = std::move(build)](const QPoint& at) {
#ifdef Q_OS_WASM
                         // The page has no nested event loop (exec() would
                         // spin for ever): the menu pops up and goes once
                         // closed, after its entry has run.
                         auto* shown = new QMenu(control);
                         QObject::connect(shown, &QMenu::aboutToHide, shown, &QObject::deleteLater);
                         QMenu& menu = *shown;
#else
                         QMenu menu(control);
#endif
                         menu.setAccessibleName(QCoreApplication::translate("Menu", "操作の一覧"));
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
#ifdef Q_OS_WASM
                         menu.popup(control->mapToGlobal(at));
#else
                         menu.exec(control->mapToGlobal(at));
#endif
                     });
}
