// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <array>
#include <span>
#include <vector>

#include "game/display_requests.h"
#include "game/settings.h"

namespace kelmora {

// The board as the display requests have shown it on the band, the board surface and the start
// panels: the one board the user interface reads. The board view keeps it and changes it as it
// carries out the requests; the keys, the win display and the screen reader read it and follow
// its signals, and none of them keeps a board of its own. It knows the pieces that have landed
// (each drop step names its landing row), the marker, whether the band and the start panels take
// input, the falling piece, the last move and a win with its cells.
//
// What is shown lags the game state while a piece falls: a piece counts as shown in its cell, and
// pieceLanded is emitted, only when the drop step that puts it there has been drawn.
//
// Each change emits its own signal and then changed(); a request that changes nothing emits
// nothing (a drop step changes something only when a piece starts to fall and when it lands).
class ShownBoard : public QObject {
    Q_OBJECT

  public:
    struct Move {
        Int16 player = kEmpty;  // kEmpty: none
        Int16 column = -1;
        Int16 row = -1;  // counted from the bottom
        bool operator==(const Move&) const = default;
    };

    explicit ShownBoard(QObject* parent = nullptr);

    // DrawEmptyBoard: an empty board of the given size; the band blank; nothing falls, no win.
    void Cleared(int columns, int rows);
    // DrawMarker: the player's piece over the column in the band.
    void MarkerDrawn(Int16 col, Int16 player);
    // SetPointerEnabled.
    void BandInput(Enabling input);
    // SetStartPanels.
    void StartPanels(Enabling input);
    // DrawDropStep: the piece is falling into its landing cell, or has landed there when the step
    // reaches the cell's hole, and only then holds the cell. The band shows no marker from the
    // first step on.
    void DropStepDrawn(const DropStep& step);
    // ShowWin: the winner, and the cells of its line or lines (cell codes, maybe repeated).
    void Won(Int16 player, std::span<const Int16> cells);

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
    // The codes of the win's cells as the win was shown: in their order, a cell of two lines
    // entered twice; empty while nobody has won.
    std::span<const Int16> WinCells() const { return winCells_; }
    // Whether the cell lies on the winning line (or one of the lines).
    bool IsWinningCell(int col, int row) const;
    // How often the board has been cleared: 1 for the first board shown.
    unsigned Clearings() const { return clearings_; }

  signals:
    // An empty board was shown (Clearings counts them).
    void cleared();
    // The start panels began to take input (who begins is to be chosen), or stopped: the starter
    // was chosen.
    void starterChoiceChanged(bool open);
    // The band's marker moved from one column to another; -1 is no marker.
    void markerMoved(int from, int to);
    // The band began or stopped taking input: the human's turn began or ended.
    void bandInputChanged(bool takesInput);
    // A piece landed in its cell (row counted from the bottom).
    void pieceLanded(int column, int row, kelmora::Int16 player);
    // A game was won; its cells are WinCells().
    void won(kelmora::Int16 player);
    // Anything shown changed, the falling piece and the marker's player included; emitted after
    // the signal of the change.
    void changed();

  private:
    int columns_ = 0;
    int rows_ = 0;
    std::array<std::array<Int16, kMaxRows>, kMaxColumns> cells_{};
    std::array<int, kMaxColumns> heights_{};
    Int16 markerCol_ = -1;
    Int16 markerPlayer_ = kEmpty;
    bool bandInput_ = false;
    bool panelsInput_ = false;
    Move falling_;
    Move lastMove_;
    Int16 winner_ = kEmpty;
    std::vector<Int16> winCells_;
    // WinCells by cell, for the lookups of IsWinningCell.
    std::array<std::array<bool, kMaxRows>, kMaxColumns> winning_{};
    unsigned clearings_ = 0;
};

}  // namespace kelmora
