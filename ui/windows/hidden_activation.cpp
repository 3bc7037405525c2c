// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/hidden_activation.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace kelmora {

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
}

}  // namespace kelmora
