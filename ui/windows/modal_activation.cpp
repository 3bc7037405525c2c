// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/modal_activation.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include "ui/windows/hidden_activation.h"

namespace kelmora {

namespace {

class ModalActivation : public QObject {
  public:
    explicit ModalActivation(QDialog& box) : QObject(&box), box_(box) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ &&
            (event->type() == QEvent::Show || event->type() == QEvent::WindowDeactivate)) {
            // Once the event that showed or deactivated the box has been handled everywhere.
            QTimer::singleShot(0, this, &ModalActivation::Activate);
        }
        return false;
    }

  private:
    void Activate() {
        if (!box_.isVisible() || QApplication::activeModalWidget() != &box_) return;
        // Another program's window has the keyboard: the player switched to it.
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) return;
        CatchUpWithKeyboardWindow();
        if (QApplication::activeWindow() != &box_) box_.activateWindow();
        for (auto* button : box_.findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && !button->hasFocus()) {
                button->setFocus(Qt::ActiveWindowFocusReason);
            }
        }
    }

    QDialog& box_;
};

}  // namespace

void KeepActiveWhileModal(QDialog& box) {
    new ModalActivation(box);
}

}  // namespace kelmora
