// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMainWindow;

namespace kelmora {

// F10 opens the window's first enabled menu with its first item chosen, as on the desktop's other
// programs (Alt still moves to the menu bar as Qt does). While no menu is enabled it does nothing.
void OpenMenuBarWithF10(QMainWindow& window);

}  // namespace kelmora
