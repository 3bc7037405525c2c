// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace kelmora {

// Shows a window and paints it as soon as the window system has put it on the screen, which it
// does in events of its own: then, or at most limitMs after the showing, the window is painted
// whatever came and `painted` is called, from the event loop (before this returns when the window
// is on the screen at once). Never called once the window is gone.
void ShowAndPaintWhenOnScreen(QWidget& window, int limitMs, std::function<void()> painted);

}  // namespace kelmora
