// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMainWindow;

namespace kelmora {

// A menu that Alt and its letter opened stays open when the press of that Alt comes after it.
// While a screen reader listens, Qt hands every key to the screen reader first and delivers it
// only once the screen reader has let it pass, late; an Alt+letter shortcut, which Qt carries out
// at once, opens its menu before the Alt press that began it arrives, and the menu would take that
// press for a lone Alt, which closes it. An Alt press that comes to a menu opened by Alt and a
// letter before any release of Alt has come is that late one, and the menu does not get it. A
// lone Alt pressed later closes the menu as ever.
void KeepMenusOpenedWithAlt(QMainWindow& window);

}  // namespace kelmora
