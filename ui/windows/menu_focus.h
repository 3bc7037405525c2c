// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QMainWindow;
class QWidget;

namespace kelmora {

// Qt never takes the keyboard from the window's part that has it while one of the window's menus
// is open, so it tells a screen reader nothing when the menu closes: the screen reader would go on
// taking the menu's last item for the focus, and say nothing when that item is chosen again as the
// next menu opens. Once a menu of the window has closed, and no other menu is open, retell is
// called with the part that has the keyboard, to tell the screen reader so.
void RetellFocusAfterMenus(QMainWindow& window, std::function<void(QWidget& part)> retell);

// Tells a listening screen reader that the part has the focus (or the child the part says has it
// within the part).
void TellFocus(QWidget& part);

}  // namespace kelmora
