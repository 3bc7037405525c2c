// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/fixed_size.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kelmora {

namespace {

constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;

bool NativeWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// On native Wayland the client cannot refuse a maximize: once Qt has asked for it (the frame's
// button, a double click on its title bar), the compositor configures the window at its own size,
// and a compositor such as weston ends the connection when the window then keeps another size.
// Qt holds the window within its size limits, so for as long as a larger state is under way they
// are lifted on the window system's side alone (the widget keeps them); the window takes the
// compositor's size, the state is undone, and the limits come back once the window has its own
// size again.
class StateGuard : public QObject {
  public:
    explicit StateGuard(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        if (event->type() == QEvent::Show && NativeWayland()) Watch(window_.windowHandle());
        if (event->type() == QEvent::WindowStateChange && (window_.windowState() & kLarger) != 0) {
            // Undone after the change has been handled, not inside it.
            QTimer::singleShot(0, this, [this] {
                undoing_ = true;
                window_.setWindowState(window_.windowState() & ~kLarger);
                undoing_ = false;
            });
        }
        return false;
    }

  private:
    void Watch(QWindow* handle) {
        if (handle == nullptr || handle == handle_) return;
        handle_ = handle;
        // Direct: a request of the program's own side is seen before it reaches the compositor.
        connect(handle, &QWindow::windowStateChanged, this, &StateGuard::Follow);
        connect(handle, &QWindow::widthChanged, this, &StateGuard::Follow);
        connect(handle, &QWindow::heightChanged, this, &StateGuard::Follow);
    }

    void Follow() {
        if (handle_ == nullptr) return;
        const bool larger = (handle_->windowStates() & kLarger) != 0;
        if (larger && !lifted_) {
            lifted_ = true;
            handle_->setMinimumSize(QSize(0, 0));
            handle_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            return;
        }
        // The normal state that the program asks for itself comes before the compositor has
        // configured the window back; the limits wait until it has its own size again, as
        // restoring them earlier would resize a window that is still configured larger.
        const QSize size = handle_->size();
        const QSize low = window_.minimumSize();
        const QSize high = window_.maximumSize();
        if (lifted_ && !larger && !undoing_ && size.width() >= low.width() &&
            size.height() >= low.height() && size.width() <= high.width() &&
            size.height() <= high.height()) {
            lifted_ = false;
            handle_->setMinimumSize(low);
            handle_->setMaximumSize(high);
        }
    }

    QWidget& window_;
    QPointer<QWindow> handle_;
    bool lifted_ = false;
    bool undoing_ = false;
};

}  // namespace

void KeepOutOfMaximized(QWidget& window) {
    new StateGuard(window);
}

}  // namespace kelmora
