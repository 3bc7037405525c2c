// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board/shown_board.h"

#include <algorithm>

#include "game/game_state.h"

namespace kelmora {

namespace {

template <typename T>
bool Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

bool ShownBoard::Cleared(int columns, int rows) {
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
    ++clearings_;
    return true;
}

bool ShownBoard::MarkerDrawn(Int16 col, Int16 player) {
    const bool moved = Change(markerCol_, col);
    return Change(markerPlayer_, player) || moved;
}

bool ShownBoard::BandInput(Enabling input) {
    return Change(bandInput_, input == Enabling::On);
}

bool ShownBoard::StartPanels(Enabling input) {
    return Change(panelsInput_, input == Enabling::On);
}

bool ShownBoard::DropStepDrawn(const DropStep& step) {
    if (step.column < 0 || step.column >= kMaxColumns || step.landingRow < 0 ||
        step.landingRow >= kMaxRows) {
        return false;
    }
    const Move piece{step.player, step.column, step.landingRow};
    bool changed = Change(markerCol_, Int16{-1});
    if (!step.landed) return Change(falling_, piece) || changed;
    // The piece counts as shown in its cell once it has landed there.
    const auto col = static_cast<std::size_t>(step.column);
    const auto row = static_cast<std::size_t>(step.landingRow);
    changed = Change(cells_[col][row], step.player) || changed;
    changed = Change(heights_[col], std::max(heights_[col], step.landingRow + 1)) || changed;
    changed = Change(falling_, Move{}) || changed;
    return Change(lastMove_, piece) || changed;
}

bool ShownBoard::Won(Int16 player, std::span<const Int16> cells) {
    winner_ = player;
    for (Int16 code : cells) {
        const int col = CellCodeColumn(code);
        const int row = CellCodeRow(code, rows_);
        if (col < 0 || col >= kMaxColumns || row < 0 || row >= kMaxRows) continue;
        winning_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = true;
    }
    return true;
}

Int16 ShownBoard::Cell(int col, int row) const {
    if (col < 0 || col >= kMaxColumns || row < 0 || row >= kMaxRows) return kEmpty;
    return cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

bool ShownBoard::HasRoom(int col) const {
    return col >= 0 && col < columns_ && heights_[static_cast<std::size_t>(col)] < rows_;
}

bool ShownBoard::IsFull() const {
    for (int col = 0; col < columns_; ++col) {
        if (HasRoom(col)) return false;
    }
    return true;
}

bool ShownBoard::IsEmpty() const {
    return std::all_of(heights_.begin(), heights_.end(), [](int h) { return h == 0; });
}

bool ShownBoard::IsWinningCell(int col, int row) const {
    if (col < 0 || col >= kMaxColumns || row < 0 || row >= kMaxRows) return false;
    return winning_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

}  // namespace kelmora
