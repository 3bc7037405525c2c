// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/menu_bar_key.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace kelmora {

// Makes F10 a shortcut owned by the window, whose handler walks the menu bar afresh at each press,
// so menus added, hidden or disabled later are taken into account.
void OpenMenuBarWithF10(QMainWindow& window) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    f10->setObjectName(QStringLiteral("MenuBarKey"));
    QObject::connect(f10, &QShortcut::activated, &window, [&window] {
        QMenuBar* bar = window.menuBar();
        for (QAction* menu : bar->actions()) {
            if (menu->isEnabled() && menu->isVisible() && !menu->isSeparator()) {
                bar->setActiveAction(menu);  // opens its menu
                // With its first item chosen, as the desktop's other programs do.
                if (QMenu* items = menu->menu()) {
                    // With no usable item the menu still opens, with none chosen here.
                    for (QAction* item : items->actions()) {
                        if (item->isEnabled() && item->isVisible() && !item->isSeparator()) {
                            items->setActiveAction(item);
                            break;
                        }
                    }
                }
                // Ends the search at the first usable entry, even one without a menu: with the
                // first disabled and the second enabled, the second is taken.
                return;
            }
        }
    });
}

}  // namespace kelmora
