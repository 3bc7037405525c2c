// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program built without X11 (KELMORA_X11 off): no window manager's frame is known or asked
// for, and the windows take the frames Qt's window flags give them.

#include "ui/platform/x11_frames.h"

namespace kelmora {

bool WindowManagerDrawsFrames() {
    return false;
}

void RequestBorderOnlyFrame(QWidget&) {}

void KeepOutOfTaskBar(QWidget&) {}

void AskFrameExtents(QWidget&, int, FrameAnswer answered) {
    answered(std::nullopt);
}

std::optional<QMargins> DrawnFrame(QWidget&) {
    return std::nullopt;
}

}  // namespace kelmora
