// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/window_placement.h"

#include <QScreen>
#include <QWidget>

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

void Place(QWidget& window, const QMargins& frame) {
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

}  // namespace

void CentreOnScreen(QWidget& window, std::function<void()> placed) {
    const QMargins known = KnownFrame(window);
    if (window.isVisible() || !known.isNull()) {
        Place(window, known);
        if (placed) placed();
        return;
    }
    AskFrameExtents(window, kFrameAnswerWaitMs,
                    [&window, known, placed = std::move(placed)](std::optional<QMargins> frame) {
                        Place(window, frame.value_or(known));
                        if (placed) placed();
                    });
}

}  // namespace kelmora
