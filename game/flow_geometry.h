// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kelmora {

// The pixel layout the game flow works in, handed to it by the window that shows the board: the
// flow moves the falling piece by pixels and finds the column under the pointer from its x. Its
// coordinates are those of the band and the board surface, which share one origin.
struct FlowGeometry {
    int cellSize;   // a column's width and a cell's height
    int holeInset;  // how far a hole's square lies right of and below its cell's top left corner
    int markerY;    // the y of the marker's picture on the band, where a drop begins
};

}  // namespace kelmora
