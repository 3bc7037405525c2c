#include "ui/windows/menu_bar_key.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace kelmora {

void OpenMenuBarWithF10(QMainWindow& window) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    f10->setObjectName(QStringLiteral("MenuBarKey"));
    QObject::connect(f10, &QShortcut::activated, &window, [&window] {
        QMenuBar* bar = window.menuBar();
        for (QAction* menu : bar->actions()) {
            if (menu->isEnabled() && menu->isVisible() && !menu->isSeparator()) {
                bar->setActiveAction(menu);  // opens its menu
                return;
            }
        }
    });
}

}  // namespace kelmora
