// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "ui/platform/x11_frames.h"

namespace kelmora {

namespace {

// How long the centring waits at most for the window manager to tell the frame of a window that
// has not been shown yet. Window managers answer at once; one that does not answer gets no
// frame counted.
constexpr int kFrameAnswerWaitMs = 200;

// The frame Qt knows of: the window manager's once the window has been shown.
QMargins KnownFrame(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Waits for the window's first appearance on the screen, then compares the frame drawn around it
// with the one the centring counted. The window manager has set the frame down by then: it does
// so as it takes the window in, before it maps it.
class DrawnFrameCheck : public QObject {
  public:
    DrawnFrameCheck(QWidget& window, QWindow& handle, const QMargins& counted,
                    FrameDrawnHandler frameDrawn)
        : QObject(&window),
          window_(window),
          handle_(handle),
          counted_(counted),
          size_(window.size()),
          frameDrawn_(std::move(frameDrawn)) {
        handle.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &handle_ || event->type() != QEvent::Expose || !handle_.isExposed()) {
            return false;
        }
        handle_.removeEventFilter(this);
        deleteLater();
        // Before the window is painted for the first time.
        if (const std::optional<QMargins> drawn = DrawnFrame(window_)) {
            if (frameDrawn_) frameDrawn_(*drawn);
            if (*drawn != counted_ || window_.size() != size_) {
                CentreOnScreenWithFrame(window_, *drawn);
            }
        }
        return false;
    }

  private:
    QWidget& window_;
    QWindow& handle_;
    const QMargins counted_;
    const QSize size_;
    const FrameDrawnHandler frameDrawn_;
};

}  // namespace

void CentreOnScreenWithFrame(QWidget& window, const QMargins& frame) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const QSize client = window.size();
    const QSize outer = client.grownBy(frame);
    const QPoint outerTopLeft(area.left() + (area.width() - outer.width()) / 2,
                              area.top() + (area.height() - outer.height()) / 2);
    // The client area's place: the frame's top left corner plus the frame's left and top edges.
    window.setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), client));
}

void CentreOnScreen(QWidget& window, std::function<void()> placed, FrameDrawnHandler frameDrawn) {
    const bool shown = window.isVisible();
    const auto place = [&window, shown, placed = std::move(placed),
                        frameDrawn = std::move(frameDrawn)](const QMargins& frame) {
        CentreOnScreenWithFrame(window, frame);
        // A window that the window manager has not taken in yet; without a window manager, or
        // elsewhere than on X11, no frame is drawn from outside and nothing is looked at.
        QWindow* handle = window.windowHandle();
        if (!shown && handle != nullptr && WindowManagerDrawsFrames()) {
            new DrawnFrameCheck(window, *handle, frame, frameDrawn);
        }
        if (placed) placed();
    };
    const QMargins known = KnownFrame(window);
    if (shown || !known.isNull()) {
        place(known);
        return;
    }
    AskFrameExtents(window, kFrameAnswerWaitMs,
                    [known, place = std::move(place)](std::optional<QMargins> frame) {
                        place(frame.value_or(known));
                    });
}

}  // namespace kelmora
