// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/fixed_size.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kelmora {

namespace {

constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;

class StateGuard : public QObject {
  public:
    explicit StateGuard(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
            (window_.windowState() & kLarger) != 0) {
            // Undone after the change has been handled, not inside it.
            QTimer::singleShot(
                0, this, [this] { window_.setWindowState(window_.windowState() & ~kLarger); });
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

void KeepOutOfMaximized(QWidget& window) {
    new StateGuard(window);
}

}  // namespace kelmora
