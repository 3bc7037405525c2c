// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QDialog;

namespace kelmora {

// Keeps a modal box the active window, with its default button focused, every time it shows:
// when the box shows it asks to be activated, and when a window that the box blocks is made
// active behind it (as a window manager does with the main window appearing just after the box),
// the box takes the activation back. A switch to another program's window is left alone.
void KeepActiveWhileModal(QDialog& box);

}  // namespace kelmora
