// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/menu_focus.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kelmora {

void RetellFocusAfterMenus(QMainWindow& window, std::function<void(QWidget& part)> retell) {
    for (QAction* item : window.menuBar()->actions()) {
        QMenu* menu = item->menu();
        if (menu == nullptr) continue;
        // Queued: the menu hides before its chosen item is carried out, and Qt gives the keyboard
        // back once it has hidden.
        QObject::connect(
            menu, &QMenu::aboutToHide, &window,
            [&window, retell] {
                if (!QAccessible::isActive() || QApplication::activePopupWidget() != nullptr) {
                    return;
                }
                // The menu bar itself, which keeps the keyboard after Esc, tells of its items.
                QWidget* part = QApplication::focusWidget();
                if (part != nullptr && part->window() == &window && part->isVisible() &&
                    qobject_cast<QMenuBar*>(part) == nullptr) {
                    retell(*part);
                }
            },
            Qt::QueuedConnection);
    }
}

void TellFocus(QWidget& part) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&part);
    if (iface == nullptr) return;
    if (QAccessibleInterface* child = iface->focusChild()) iface = child;
    QAccessibleEvent event(iface, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

}  // namespace kelmora
