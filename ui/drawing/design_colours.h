// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

namespace kelmora {

// The colours of the game's pictures; nothing else is ever drawn on the board and the band. The
// human's colour is blue and the computer's red; the board is green with white holes.
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kGreen = qRgb(0, 255, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kGrey = qRgb(192, 192, 192);

// The main window's back colour, seen around a board smaller than the design's; the start box's
// title is in the human's blue.
inline constexpr QRgb kMainBackColour = qRgb(128, 0, 0);

}  // namespace kelmora
