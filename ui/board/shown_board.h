// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>

#include "game/display_requests.h"
#include "game/settings.h"

namespace kelmora {

// What the display requests have shown on the band and the board surface, kept by the board view
// so that the keys and the screen reader know the board without reading the game state: the
// pieces that have landed (each drop step names its landing row), the marker, whether the band
// and the start panels take input, the falling piece, the last move and a win.
//
// Each change reports whether it changed anything, so that the descriptions for the screen reader
// are made again only then (a drop step changes something only when a piece starts and lands).
class ShownBoard {
  public:
    struct Move {
        Int16 player = kEmpty;  // kEmpty: none
        Int16 column = -1;
        Int16 row = -1;  // counted from the bottom
        bool operator==(const Move&) const = default;
    };

    // DrawEmptyBoard: an empty board of the given size; the band blank; nothing falls, no win.
    bool Cleared(int columns, int rows);
    // DrawMarker: the player's piece over the column in the band.
    bool MarkerDrawn(Int16 col, Int16 player);
    // SetPointerEnabled.
    bool BandInput(Enabling input);
    // SetStartPanels.
    bool StartPanels(Enabling input);
    // DrawDropStep: the piece is falling into its landing cell, or has landed there when the step
    // reaches the cell's hole, and only then holds the cell. The band shows no marker from the
    // first step on.
    bool DropStepDrawn(const DropStep& step);
    // ShowWin: the winner, and the cells of its line or lines (cell codes, maybe repeated).
    bool Won(Int16 player, std::span<const Int16> cells);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // kEmpty, kHuman or kComputer; row counted from the bottom.
    Int16 Cell(int col, int row) const;
    bool HasRoom(int col) const;
    bool IsFull() const;
    bool IsEmpty() const;
    // The column over which the band shows a marker, or -1 when it shows none.
    int MarkerColumn() const { return markerCol_; }
    // The player whose piece stands in the band over MarkerColumn.
    Int16 MarkerPlayer() const { return markerPlayer_; }
    bool BandTakesInput() const { return bandInput_; }
    bool PanelsTakeInput() const { return panelsInput_; }
    // The piece in flight, or a Move with player kEmpty.
    const Move& Falling() const { return falling_; }
    // The last piece that landed, or a Move with player kEmpty.
    const Move& LastMove() const { return lastMove_; }
    // The winner, or kEmpty.
    Int16 Winner() const { return winner_; }
    // Whether the cell lies on the winning line (or one of the lines).
    bool IsWinningCell(int col, int row) const;
    // How often the board has been cleared: a new game shows as a new count.
    unsigned Clearings() const { return clearings_; }

  private:
    int columns_ = 0;
    int rows_ = 0;
    std::array<std::array<Int16, kMaxRows>, kMaxColumns> cells_{};
    std::array<std::array<bool, kMaxRows>, kMaxColumns> winning_{};
    std::array<int, kMaxColumns> heights_{};
    Int16 markerCol_ = -1;
    Int16 markerPlayer_ = kEmpty;
    bool bandInput_ = false;
    bool panelsInput_ = false;
    Move falling_;
    Move lastMove_;
    Int16 winner_ = kEmpty;
    unsigned clearings_ = 0;
};

}  // namespace kelmora
