// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <optional>

namespace kelmora {

class ShownBoard;

// What happened on the shown board between two tellings of the screen reader, as the board's
// signals reported it. The news (board_news.h) is made from it and the board as it is now: only
// the kinds of change are noted here, what they show is read from the board.
struct BoardHappenings {
    bool firstBoard = false;            // the first board was shown: the start-up
    bool newBoard = false;              // an empty board was shown: a new game
    bool starterChoiceChanged = false;  // the start panels began or stopped taking input
    bool landed = false;                // a piece landed
    bool won = false;                   // a game was won
    bool bandInputChanged = false;      // the band began or stopped taking input
    std::optional<int> markerFrom;      // where the marker stood before it moved, if it moved
};

// Notes the shown board's happenings as its signals come, until they are taken.
class BoardHappeningsLog : public QObject {
    Q_OBJECT

  public:
    // Follows the board for as long as both live.
    explicit BoardHappeningsLog(const ShownBoard& board, QObject* parent = nullptr);

    // What happened since the last Take, or since the log was made; the log starts afresh.
    BoardHappenings Take();

  private:
    BoardHappenings happened_;
};

}  // namespace kelmora
