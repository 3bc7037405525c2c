// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/hidden_activation.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kelmora {

namespace {

class HiddenActivation : public QObject {
  public:
    explicit HiddenActivation(QWidget& main) : QObject(&main), main_(main) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
            // Once the activation has been handled everywhere.
            QTimer::singleShot(0, this, &HiddenActivation::TakeBack);
        });
    }

  private:
    void TakeBack() {
        const QWindow* active = QGuiApplication::focusWindow();
        if (active == nullptr || active->isVisible()) return;
        QWidget* target = QApplication::activeModalWidget();
        if (target == nullptr) target = &main_;
        if (!target->isVisible()) return;
        // The request makes the platform's keyboard window right again; the window manager, whose
        // keyboard is already there, may not answer it, so Qt is told at once too.
        target->activateWindow();
        QApplication::setActiveWindow(target);
    }

    QWidget& main_;
};

}  // namespace

void KeepHiddenWindowsInactive(QWidget& main) {
    new HiddenActivation(main);
}

}  // namespace kelmora
