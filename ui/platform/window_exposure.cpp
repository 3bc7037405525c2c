// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/window_exposure.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kelmora {

namespace {

// Ends the loop once the watched window is on the screen.
class ExposureWatch : public QObject {
  public:
    ExposureWatch(QWindow& window, QEventLoop& loop) : window_(window), loop_(loop) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Expose && window_.isExposed()) {
            loop_.quit();
        }
        return false;
    }

  private:
    QWindow& window_;
    QEventLoop& loop_;
};

}  // namespace

void ShowAndPaintNow(QWidget& window, int limitMs) {
    window.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QWindow* handle = window.windowHandle();
    if (handle != nullptr && !handle->isExposed()) {
        QEventLoop loop;
        ExposureWatch watch(*handle, loop);
        handle->installEventFilter(&watch);
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        handle->removeEventFilter(&watch);
    }
    window.repaint();
}

}  // namespace kelmora
