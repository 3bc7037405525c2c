// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace kelmora {

// Centres a window on its screen by its outer size, frame included:
//
//   left = (screen width - outer width) / 2,   top = (screen height - outer height) / 2
//
// The frame is the one the window manager gives the window; before the window is first shown
// the window manager is asked for it, so that the window appears in its place at once, and the
// window is placed when the answer comes, in the event loop. `placed` is called once the window
// has its place: before this returns where nothing had to be asked. A window that has a parent
// must have its window system's window made already (QWidget::create).
void CentreOnScreen(QWidget& window, std::function<void()> placed = {});

}  // namespace kelmora
