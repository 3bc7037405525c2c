// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kelmora {

// The pixel geometry that the game flow and the board view share. The band and the board
// surface lie at one origin; the band covers the board surface's top 40 rows.
inline constexpr int kCellSize = 36;    // a column's width and a cell's height
inline constexpr int kBandHeight = 40;  // the band over the board surface's top
inline constexpr int kHoleInset = 5;    // a hole's square lies 5 px into its cell
inline constexpr int kMarkerY = 8;      // y of the marker picture on the band, where drops begin

}  // namespace kelmora
