// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

class QPushButton;
class QWidget;

namespace kelmora {

// Enter (Return, or Enter on the keypad, without other modifiers) pressed in one of the controls
// clicks the button, before the control sees the key. A dialog's default button takes Enter from
// controls that leave the key alone; this makes it so also where Qt's desktop theme gives Enter to
// the control (with GNOME's theme Enter presses a radio button, as Space does).
void EnterClicks(QPushButton& button, const QList<QWidget*>& controls);

}  // namespace kelmora
