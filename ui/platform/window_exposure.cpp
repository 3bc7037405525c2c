// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/window_exposure.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kelmora {

namespace {

// Waits for the window to be on the screen, then paints it and says so. It belongs to the
// window, so it goes with it.
class ExposureWatch : public QObject {
  public:
    ExposureWatch(QWidget& window, QWindow& handle, int limitMs, std::function<void()> painted)
        : QObject(&window), window_(window), handle_(handle), painted_(std::move(painted)) {
        handle_.installEventFilter(this);
        QTimer::singleShot(limitMs, this, &ExposureWatch::PaintNow);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &handle_ && event->type() == QEvent::Expose && handle_.isExposed()) {
            // Once the window system's event has been handled everywhere.
            QTimer::singleShot(0, this, &ExposureWatch::PaintNow);
        }
        return false;
    }

  private:
    void PaintNow() {
        if (done_) return;
        done_ = true;
        handle_.removeEventFilter(this);
        deleteLater();
        window_.repaint();
        painted_();
    }

    QWidget& window_;
    QWindow& handle_;
    std::function<void()> painted_;
    bool done_ = false;
};

}  // namespace

void ShowAndPaintWhenOnScreen(QWidget& window, int limitMs, std::function<void()> painted) {
    window.show();
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->isExposed()) {
        window.repaint();
        painted();
        return;
    }
    new ExposureWatch(window, *handle, limitMs, std::move(painted));
}

}  // namespace kelmora
