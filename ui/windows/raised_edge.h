// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPainter;
class QPalette;
class QSize;

namespace kelmora {

// Draws the raised edge of a dialog frame along the border of a surface of the given logical
// size: two lines of one logical pixel each, in the palette's colours, as the desktop's dialog
// frames have it at scale 1:
//
//   L L L L L L S     L light, M midlight, D dark, S shadow; the outer line light along the top
//   L M M M M D S     and the left, shadow along the bottom and the right; the inner one midlight
//   L M . . . D S     along the top and the left, dark along the bottom and the right
//   L D D D D D S
//   S S S S S S S
//
// On a surface of ratio device pixels to the logical pixel every logical pixel k of a row or
// column covers the device pixels from round(k * ratio) up to round((k + 1) * ratio), so that each
// line is about ratio device pixels wide and the outer line ends at the surface's last device
// pixel, round(size * ratio) - 1.
void DrawRaisedEdge(QPainter& painter, const QSize& size, const QPalette& palette, double ratio);

}  // namespace kelmora
