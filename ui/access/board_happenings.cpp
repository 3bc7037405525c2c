// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/board_happenings.h"

#include <utility>

#include "ui/board/shown_board.h"

namespace kelmora {

// Turns the shown board's signals into flags that add up until Take hands them over, so repeated
// signals of one kind count once.
BoardHappeningsLog::BoardHappeningsLog(const ShownBoard& board, QObject* parent) : QObject(parent) {
    connect(&board, &ShownBoard::cleared, this, [this, &board] {
        (board.Clearings() == 1 ? happened_.firstBoard : happened_.newBoard) = true;
    });
    connect(&board, &ShownBoard::starterChoiceChanged, this,
            [this] { happened_.starterChoiceChanged = true; });
    connect(&board, &ShownBoard::pieceLanded, this, [this] { happened_.landed = true; });
    connect(&board, &ShownBoard::won, this, [this] { happened_.won = true; });
    connect(&board, &ShownBoard::bandInputChanged, this,
            [this] { happened_.bandInputChanged = true; });
    connect(&board, &ShownBoard::markerMoved, this, [this](int from) {
        // Only the first start is kept: moves from 2 to 3 and 3 to 4 leave 2, which the news
        // compares with the marker's present column.
        if (!happened_.markerFrom) happened_.markerFrom = from;
    });
}

BoardHappenings BoardHappeningsLog::Take() {
    return std::exchange(happened_, {});
}

}  // namespace kelmora
