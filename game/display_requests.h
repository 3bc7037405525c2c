// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "game/settings.h"

namespace kelmora {

// Whether an input (the band, the start panels) or a menu item takes the user's actions.
enum class Enabling { Off, On };

// Whether DrawMarker clears the band before it draws: the old marker must go when the marker
// follows the pointer; after a drop or on a new board the band is blank already.
enum class BandClearing { Keep, Clear };

// The look of a start panel's edge. The inset one marks the player chosen to begin. The values
// are the status bar's own bevel codes.
enum class PanelBevel : Int16 { Inset = 1, Raised = 2 };

// How a drop step moves the piece: by AniSpeed pixels, or at the top speed straight into its
// cell in one tick.
enum class DropMotion { Step, Jump };

// One step of a falling piece, as DrawDropStep draws it.
struct DropStep {
    Int16 player;  // kHuman or kComputer
    Int16 column;  // the column it falls in
    Int16 x;       // the picture's left edge: over the column's holes
    Int16 y;       // the picture's top after this tick's step, below where the drop began
    DropMotion motion;
    Int16 landingRow;  // the row, counted from the bottom, in which the piece comes to rest
    bool landed;       // this step puts the piece on its landing cell's hole: the drop ends
};

// Everything the game flow wants to see on the screen, asked of whoever shows it. The flow owns
// no window; the main window carries these requests out. Each request carries what it needs:
// whoever carries it out never reads the game state.
class DisplayRequests {
  public:
    virtual ~DisplayRequests() = default;

    // Clear the band and the board surface and draw every cell in play empty.
    virtual void DrawEmptyBoard() = 0;
    // Draw player's piece in the band over column col, after clearing the band if asked.
    virtual void DrawMarker(Int16 col, Int16 player, BandClearing band) = 0;
    // Accept or refuse pointer moves and presses over the band.
    virtual void SetPointerEnabled(Enabling input) = 0;
    // Enable or disable the two start panels, then give each its bevel.
    virtual void SetStartPanels(Enabling input, PanelBevel human, PanelBevel computer) = 0;
    // Whether the main window is minimized.
    virtual bool IsMinimized() = 0;
    // Draw the falling piece: in the band and through the holes of its column.
    virtual void DrawDropStep(const DropStep& step) = 0;
    // Cover the cell of every code in cells (WinCells, in order) with the winner's face; for the
    // computer start the teasing, which picks among the same codes.
    virtual void ShowWin(Int16 player, std::span<const Int16> cells) = 0;
    // Stop the teasing and forget the face it shows.
    virtual void StopWinDisplay() = 0;
    // Enable or disable the Game menu's Options item.
    virtual void SetOptionsEnabled(Enabling item) = 0;
};

}  // namespace kelmora
