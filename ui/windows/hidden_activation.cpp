// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/hidden_activation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace kelmora {

namespace {

// While a menu is open Qt passes no activation on to its widgets: a window the window system gives
// the keyboard to meanwhile (the main window activated from the help viewer while one of its menus
// is open) would stay inactive for them after the menu has closed, its menus' access keys and
// shortcuts dead, with nothing more to come from a window manager that has already given it the
// keyboard. So the widgets catch up as the last open menu closes.
class MenuCloseWatch : public QObject {
  public:
    explicit MenuCloseWatch(QObject& owner) : QObject(&owner) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->windowType() == Qt::Popup) {
            // Once the menu has been closed everywhere.
            QMetaObject::invokeMethod(
                this, [] { CatchUpWithKeyboardWindow(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void CatchUpWithKeyboardWindow() {
    // An open menu's window has the keyboard while the menu's own window stays the active one; a
    // menu made the active window would leave the widgets with a hidden active window once it
    // closes (Esc would no longer leave the menu bar).
    if (QApplication::activePopupWidget() != nullptr) return;
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus == nullptr || !focus->isVisible()) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() != focus) continue;
        const QWidget* modal = QApplication::activeModalWidget();
        if (QApplication::activeWindow() != window && (modal == nullptr || modal == window)) {
            QApplication::setActiveWindow(window);
        }
        return;
    }
}

void TakeKeyboardFromHiddenWindow(QWidget& main) {
    const QWindow* active = QGuiApplication::focusWindow();
    if (active == nullptr) return;
    if (active->isVisible()) {
        CatchUpWithKeyboardWindow();
        return;
    }
    QWidget* target = QApplication::activeModalWidget();
    if (target == nullptr) target = &main;
    if (!target->isVisible()) return;
    // The request makes the platform's keyboard window right again; the window manager, whose
    // keyboard is already there, may not answer it, so Qt is told at once too.
    target->activateWindow();
    QApplication::setActiveWindow(target);
}

void KeepHiddenWindowsInactive(QWidget& main) {
    // Queued: once the activation has been handled everywhere.
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, &main,
        [&main] { TakeKeyboardFromHiddenWindow(main); }, Qt::QueuedConnection);
    // Hiding the active window leaves the widgets without one; see whether the window system's
    // keyboard window stayed the same.
    QObject::connect(
        qApp, &QApplication::focusChanged, &main,
        [&main](QWidget*, QWidget* now) {
            if (now == nullptr) TakeKeyboardFromHiddenWindow(main);
        },
        Qt::QueuedConnection);
    new MenuCloseWatch(main);
}

}  // namespace kelmora
