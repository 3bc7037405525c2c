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

QMargins FrameOf(QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (window.isVisible() || !known.isNull()) return known;
    return FrameExtents(window, kFrameAnswerWaitMs).value_or(known);
}

}  // namespace

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const QMargins frame = FrameOf(window);
    const QSize client = window.size();
    const QSize outer = client.grownBy(frame);
    const QPoint outerTopLeft(area.left() + (area.width() - outer.width()) / 2,
                              area.top() + (area.height() - outer.height()) / 2);
    // The client area's place: the frame's top left corner plus the frame's left and top edges.
    window.setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), client));
}

}  // namespace kelmora
