// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board/shown_board.h"

#include <algorithm>

#include "game/game_state.h"

namespace kelmora {

namespace {

// Checks the arrays' fixed capacity, not the current board's size, so a cell beyond columns_ or
// rows_ can still pass.
bool InBoardArrays(int col, int row) {
    return col >= 0 && col < kMaxColumns && row >= 0 && row < kMaxRows;
}

// Sets whether an input is on; whether that changed it.
bool Switched(bool& on, Enabling input) {
    const bool was = on;
    on = input == Enabling::On;
    return on != was;
}

}  // namespace

ShownBoard::ShownBoard(QObject* parent) : QObject(parent) {}

// The two input flags are kept, since they change by their own requests. The columns must not
// exceed kMaxColumns, because HasRoom indexes heights_ under the bound of columns_ alone.
void ShownBoard::Cleared(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    for (auto& column : cells_) column.fill(kEmpty);
    for (auto& column : winning_) column.fill(false);
    heights_.fill(0);
    markerCol_ = -1;
    markerPlayer_ = kEmpty;
    falling_ = {};
    lastMove_ = {};
    winner_ = kEmpty;
    winCells_.clear();
    ++clearings_;
    emit cleared();
    emit changed();
}

void ShownBoard::MarkerDrawn(Int16 col, Int16 player) {
    const Int16 from = markerCol_;
    // A drop step resets markerCol_ but leaves markerPlayer_, so the next marker passes this test
    // even for the same player and column.
    if (col == from && player == markerPlayer_) return;
    markerCol_ = col;
    markerPlayer_ = player;
    if (col != from) emit markerMoved(from, col);
    emit changed();
}

void ShownBoard::BandInput(Enabling input) {
    if (!Switched(bandInput_, input)) return;
    emit bandInputChanged(bandInput_);
    emit changed();
}

void ShownBoard::StartPanels(Enabling input) {
    if (!Switched(panelsInput_, input)) return;
    emit starterChoiceChanged(panelsInput_);
    emit changed();
}

void ShownBoard::DropStepDrawn(const DropStep& step) {
    if (!InBoardArrays(step.column, step.landingRow)) return;
    const Move piece{step.player, step.column, step.landingRow};
    const Int16 marker = markerCol_;
    // The silent returns below require that marker was -1 already, so clearing the field this
    // early hides no change from listeners.
    markerCol_ = -1;
    if (!step.landed) {
        if (marker == -1 && falling_ == piece) return;
        falling_ = piece;
        if (marker != -1) emit markerMoved(marker, -1);
        emit changed();
        return;
    }
    // The piece counts as shown in its cell once it has landed there.
    const auto col = static_cast<std::size_t>(step.column);
    const auto row = static_cast<std::size_t>(step.landingRow);
    // When a landed step is repeated for the same piece, the cell and the last move already match;
    // with no marker and nothing falling, the next line then returns without a signal.
    const bool landing = cells_[col][row] != step.player || lastMove_ != piece;
    if (marker == -1 && !landing && falling_ == Move{}) return;
    cells_[col][row] = step.player;
    // Landing in row 2 gives height 3. The maximum keeps a repeated or lower landing from
    // shrinking the column, which HasRoom would take for new room.
    heights_[col] = std::max(heights_[col], step.landingRow + 1);
    falling_ = {};
    lastMove_ = piece;
    // Every field is set before the first signal, so a listener that reads the board already finds
    // the piece in its cell.
    if (marker != -1) emit markerMoved(marker, -1);
    if (landing) emit pieceLanded(step.column, step.landingRow, step.player);
    emit changed();
}

void ShownBoard::Won(Int16 player, std::span<const Int16> cells) {
    winner_ = player;
    winCells_.assign(cells.begin(), cells.end());
    for (auto& column : winning_) column.fill(false);
    // The codes are decoded with rows_, so Cleared must have set the size of the board they belong
    // to. A repeated cell merely sets its flag again.
    for (Int16 code : winCells_) {
        const int col = CellCodeColumn(code);
        const int row = CellCodeRow(code, rows_);
        if (InBoardArrays(col, row)) {
            winning_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = true;
        }
    }
    emit won(player);
    emit changed();
}

Int16 ShownBoard::Cell(int col, int row) const {
    if (!InBoardArrays(col, row)) return kEmpty;
    return cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

bool ShownBoard::HasRoom(int col) const {
    return col >= 0 && col < columns_ && heights_[static_cast<std::size_t>(col)] < rows_;
}

bool ShownBoard::IsFull() const {
    // Before the first Cleared there are no columns to test, so IsFull and IsEmpty both answer
    // true.
    for (int col = 0; col < columns_; ++col) {
        if (HasRoom(col)) return false;
    }
    return true;
}

bool ShownBoard::IsEmpty() const {
    return std::all_of(heights_.begin(), heights_.end(), [](int h) { return h == 0; });
}

bool ShownBoard::IsWinningCell(int col, int row) const {
    if (!InBoardArrays(col, row)) return false;
    return winning_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

}  // namespace kelmora
