// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/board_description.h"

#include <QStringList>

#include "ui/access/board_news.h"

namespace kelmora {

namespace {

// A column or row as a player counts it, from 1.
QString Number(int index) {
    return QString::number(index + 1);
}

QString PlayerName(Int16 player) {
    return player == kHuman ? QStringLiteral("you") : QStringLiteral("computer");
}

QString Dropping(Int16 player, int column) {
    return player == kHuman
               ? QStringLiteral("Your piece falls into column %1.").arg(Number(column))
               : QStringLiteral("The computer drops its piece into column %1.").arg(Number(column));
}

// The cells of the winning line or lines, column by column.
QString WinningCells(const ShownBoard& board) {
    QStringList cells;
    for (int col = 0; col < board.Columns(); ++col) {
        for (int row = 0; row < board.Rows(); ++row) {
            if (board.IsWinningCell(col, row)) {
                cells << QStringLiteral("column %1 row %2").arg(Number(col), Number(row));
            }
        }
    }
    return cells.join(QStringLiteral(", "));
}

// A win: the cells of its line, or each line from end to end where the piece completed more than
// one.
QString Won(const ShownBoard& board, const Settings& settings) {
    const bool human = board.Winner() == kHuman;
    const QStringList lines =
        WinningLines(board, human ? settings.HumanWinNumber : settings.ComputerWinNumber);
    if (lines.size() > 1) {
        return (human ? QStringLiteral("You have won with %1 lines: %2.")
                      : QStringLiteral("The computer has won with %1 lines: %2."))
            .arg(lines.size())
            .arg(lines.join(QStringLiteral("; ")));
    }
    return (human ? QStringLiteral("You have won: your line covers %1.")
                  : QStringLiteral("The computer has won: its line covers %1."))
        .arg(WinningCells(board));
}

QString Situation(const ShownBoard& board, const Settings& settings) {
    if (board.Winner() != kEmpty) return Won(board, settings);
    const ShownBoard::Move& falling = board.Falling();
    if (falling.player != kEmpty) return Dropping(falling.player, falling.column);
    if (board.BandTakesInput()) {
        return QStringLiteral("Your turn: your piece is over column %1.")
            .arg(Number(board.MarkerColumn()));
    }
    // A marker in the band while the band takes no input: its drop is about to begin.
    if (board.MarkerColumn() >= 0) return Dropping(board.MarkerPlayer(), board.MarkerColumn());
    if (board.PanelsTakeInput()) {
        return QStringLiteral("Choose who begins: H for you, C for the computer.");
    }
    if (board.Columns() > 0 && board.IsFull()) {
        return QStringLiteral("The board is full: nobody has won.");
    }
    return QStringLiteral("The computer's turn.");
}

QString LastMove(const ShownBoard& board) {
    const ShownBoard::Move& last = board.LastMove();
    if (last.player == kEmpty) return {};
    return QStringLiteral(" Last move: %1 in column %2, row %3.")
        .arg(PlayerName(last.player), Number(last.column), Number(last.row));
}

QString Pieces(const ShownBoard& board) {
    QString text = QStringLiteral(" %1 columns, %2 rows.").arg(board.Columns()).arg(board.Rows());
    if (board.IsEmpty()) return text + QStringLiteral(" All empty.");
    bool first = true;
    bool someEmpty = false;
    for (int col = 0; col < board.Columns(); ++col) {
        QStringList pieces;
        for (int row = 0; row < board.Rows() && board.Cell(col, row) != kEmpty; ++row) {
            pieces << PlayerName(board.Cell(col, row));
        }
        if (pieces.isEmpty()) {
            someEmpty = true;
            continue;
        }
        text += QStringLiteral(" Column %1%2: %3.")
                    .arg(Number(col), first ? QStringLiteral(" from the bottom") : QString(),
                         pieces.join(QStringLiteral(", ")));
        first = false;
    }
    if (someEmpty) text += QStringLiteral(" Other columns empty.");
    return text;
}

}  // namespace

QString DescribeBoard(const ShownBoard& board, const Settings& settings) {
    return Situation(board, settings) + LastMove(board) + Pieces(board);
}

QString DescribeBand(const ShownBoard& board, const Settings& settings) {
    if (!board.BandTakesInput()) return Situation(board, settings);
    return QStringLiteral(
               "Your piece is over column %1. Left and Right move it to the next column with "
               "room, Home and End to the first and last; Down, Enter or Space drops it.")
        .arg(Number(board.MarkerColumn()));
}

}  // namespace kelmora
