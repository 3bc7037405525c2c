// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kelmora {

class StatusPanels;

// What a screen reader sees of StatusBar1, which is one widget painting two panels: a status bar
// "Who begins" with two buttons, "Human begins" and "Computer begins". Each button is disabled
// while the bar is, checked while its panel is inset (the player chosen to begin), names its key
// and, while enabled, is focusable and has a press action that works like a click on the panel;
// the one with the keyboard (Tab) is focused. The bar's and the
// buttons' descriptions say what they do in the current state; a button's holds its panel's text.
//
// Makes the bar known to the screen reader this way (the interface's factory is installed once),
// and has a listening screen reader told when a panel takes clicks or not, when it shows the
// chosen player and when its text changes.
void AttachStatusPanelsAccessibility(StatusPanels& bar);

}  // namespace kelmora
