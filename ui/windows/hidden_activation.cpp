// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/hidden_activation.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace kelmora {

void TakeKeyboardFromHiddenWindow(QWidget& main) {
    const QWindow* active = QGuiApplication::focusWindow();
    if (active == nullptr || active->isVisible()) return;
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
}

}  // namespace kelmora
