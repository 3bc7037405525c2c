// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace kelmora {

// Shows a window and paints it before going on: a window can be painted only once the window
// system has put it on the screen, which it does in events of its own. Those are waited for in
// the event loop, without user input, at most limitMs; then the window is painted whatever came.
void ShowAndPaintNow(QWidget& window, int limitMs);

}  // namespace kelmora
