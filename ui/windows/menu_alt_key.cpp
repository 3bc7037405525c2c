// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/menu_alt_key.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

namespace kelmora {

namespace {

// Swallows the one Alt press that reaches a menu after the shortcut that opened it. The menu bar's
// Shortcut event arms lateAltExpected_, and key and hide events of the bar's menus disarm it.
// Apart from the swallowed press, events pass on unchanged.
class LateAltFilter : public QObject {
  public:
    // The bar owns the filter, so bar_ stays valid. Only menus on the bar at this moment are
    // watched, so call this once they are in place.
    explicit LateAltFilter(QMenuBar& bar) : QObject(&bar), bar_(bar) {
        bar.installEventFilter(this);
        for (QAction* item : bar.actions()) {
            if (QMenu* menu = item->menu()) menu->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &bar_) {
            // The menu bar's own shortcuts are its menus' Alt+letter.
            if (event->type() == QEvent::Shortcut) {
                const QKeySequence keys = static_cast<QShortcutEvent*>(event)->key();
                // Assigned both ways: Alt+F arms the flag, a shortcut without Alt clears it.
                lateAltExpected_ =
                    !keys.isEmpty() && (keys[0].keyboardModifiers() & Qt::AltModifier);
            }
            return false;
        }
        switch (event->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && lateAltExpected_) {
                    // Spent on one press, so the next Alt reaches the menu.
                    lateAltExpected_ = false;
                    return true;
                }
                break;
            case QEvent::KeyRelease:
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
                    lateAltExpected_ = false;
                }
                break;
            case QEvent::Hide:
                // Otherwise the flag could outlast this menu and swallow a real Alt in the next
                // one.
                lateAltExpected_ = false;
                break;
            default:
                break;
        }
        return false;
    }

  private:
    QMenuBar& bar_;
    bool lateAltExpected_ = false;
};

}  // namespace

void KeepMenusOpenedWithAlt(QMainWindow& window) {
    new LateAltFilter(*window.menuBar());
}

}  // namespace kelmora
