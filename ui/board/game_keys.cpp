// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board/game_keys.h"

#include <QKeyEvent>

#include "ui/board/status_panels.h"

namespace kelmora {

namespace {

// The first column with room from start on, stepping by step (+1 or -1), or -1.
int ColumnWithRoom(const ShownBoard& board, int start, int step) {
    // A start outside the board ends the loop at once: Left with the marker on column 0 starts at
    // -1 and finds none. Full columns are stepped over, so with the marker on 3 and column 2 full,
    // Left yields 1 if that has room.
    for (int col = start; col >= 0 && col < board.Columns(); col += step) {
        if (board.HasRoom(col)) return col;
    }
    return -1;
}

}  // namespace

GameKey GameKeyOf(const QKeyEvent& event) {
    // Shift does not change a key's meaning (Caps Lock, Shift+H); the keypad's keys are the same
    // keys.
    const Qt::KeyboardModifiers other =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (other != Qt::NoModifier) return GameKey::None;
    GameKey key = GameKey::None;
    switch (event.key()) {
        case Qt::Key_Left:
            key = GameKey::MarkerLeft;
            break;
        case Qt::Key_Right:
            key = GameKey::MarkerRight;
            break;
        case Qt::Key_Home:
            key = GameKey::MarkerFirst;
            break;
        case Qt::Key_End:
            key = GameKey::MarkerLast;
            break;
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            key = GameKey::Drop;
            break;
        default:
            if (event.key() == PanelKey(1)) {
                key = GameKey::HumanBegins;
            } else if (event.key() == PanelKey(2)) {
                key = GameKey::ComputerBegins;
            } else {
                return GameKey::None;
            }
    }
    // Unrecognised keys have already returned, so excluding these three leaves just the four
    // marker moves. A new key that must not repeat has to be added here.
    const bool moves =
        key != GameKey::Drop && key != GameKey::HumanBegins && key != GameKey::ComputerBegins;
    return event.isAutoRepeat() && !moves ? GameKey::None : key;
}

int BandKeyColumn(GameKey key, const ShownBoard& board) {
    const int marker = board.MarkerColumn();
    const int last = board.Columns() - 1;
    switch (key) {
        case GameKey::MarkerLeft:
            // No marker is -1, and going left from it would start at -2 and find nothing, so
            // without a marker both directions take the leftmost column with room.
            return marker < 0 ? ColumnWithRoom(board, 0, 1) : ColumnWithRoom(board, marker - 1, -1);
        case GameKey::MarkerRight:
            return marker < 0 ? ColumnWithRoom(board, 0, 1) : ColumnWithRoom(board, marker + 1, 1);
        case GameKey::MarkerFirst:
            return ColumnWithRoom(board, 0, 1);
        case GameKey::MarkerLast:
            return ColumnWithRoom(board, last, -1);
        case GameKey::Drop:
            // Without a marker HasRoom gets -1 and answers false, so a drop then chooses no
            // column.
            return board.HasRoom(marker) ? marker : -1;
        default:
            return -1;
    }
}

}  // namespace kelmora
