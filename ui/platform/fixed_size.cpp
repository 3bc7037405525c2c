// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/fixed_size.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace kelmora {

namespace {

constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;

bool NativeWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// On native Wayland the client cannot refuse a maximize: once Qt has asked for it (the frame's
// button, a double click on its title bar), the compositor configures the window at its own size,
// and a compositor such as weston ends the connection when the window then keeps another size.
// Qt holds the window within its size limits, so from the request on they are lifted on the
// window system's side alone (the widget keeps them); the window takes the compositor's size, the
// state is undone, and the limits come back, with the window's own size, once the compositor has
// configured it out of the larger state again.
class StateGuard : public QObject {
  public:
    explicit StateGuard(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == handle_ && event->type() == QEvent::WindowStateChange) {
            // Sent to the window only for a state that the window system has given it.
            Given(static_cast<QWindowStateChangeEvent*>(event)->oldState());
            return false;
        }
        if (watched != &window_) return false;
        if (event->type() == QEvent::Show && NativeWayland()) Watch(window_.windowHandle());
        if (event->type() == QEvent::WindowStateChange && (window_.windowState() & kLarger) != 0) {
            // Undone after the change has been handled, not inside it.
            QTimer::singleShot(
                0, this, [this] { window_.setWindowState(window_.windowState() & ~kLarger); });
        }
        return false;
    }

  private:
    void Watch(QWindow* handle) {
        if (handle == nullptr || handle == handle_) return;
        handle_ = handle;
        handle->installEventFilter(this);
        // Direct: the program's own request is seen before it reaches the compositor.
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if ((state & kLarger) != 0) Lift();
        });
    }

    void Lift() {
        if (lifted_ || handle_ == nullptr) return;
        lifted_ = true;
        handle_->setMinimumSize(QSize(0, 0));
        handle_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    // The state that the compositor has configured, the one before it given.
    void Given(Qt::WindowStates before) {
        if (handle_ == nullptr) return;
        const bool larger = (handle_->windowStates() & kLarger) != 0;
        if (larger) {
            Lift();  // the compositor's own maximize
        } else if (lifted_ && (before & kLarger) != 0) {
            // Back in the normal state at the compositor: any size may be committed again.
            lifted_ = false;
            handle_->setMinimumSize(window_.minimumSize());
            handle_->setMaximumSize(window_.maximumSize());
            const QSize own =
                handle_->size().expandedTo(window_.minimumSize()).boundedTo(window_.maximumSize());
            if (own != handle_->size()) handle_->resize(own);
        }
    }

    QWidget& window_;
    QPointer<QWindow> handle_;
    bool lifted_ = false;
};

}  // namespace

void KeepOutOfMaximized(QWidget& window) {
    new StateGuard(window);
}

}  // namespace kelmora
