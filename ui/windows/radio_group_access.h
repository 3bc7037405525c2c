// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QGroupBox;

namespace kelmora {

// The radio buttons of a frame as a screen reader hears them: the frame's caption and the
// buttons' description once, as the keyboard enters the frame, and then each button alone as the
// arrow keys move within it. Qt has each button labelled by its frame, which a screen reader reads
// before every button it comes to; here the frame is only the buttons' parent, which a screen
// reader names as the keyboard comes into it. A button's description is read while the keyboard
// came to it from outside the frame. Called before the frame's buttons are made, so that a
// listening screen reader never meets them otherwise.
void TellRadioGroupOnce(QGroupBox& frame);

}  // namespace kelmora
