// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/board_description.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/access/board_news.h"

namespace kelmora {

namespace {

// A column or row as a player counts it, from 1.
QString Number(int index) {
    return QString::number(index + 1);
}

QString PlayerName(Int16 player) {
    return player == kHuman ? QCoreApplication::translate("BoardDescription", "you")
                            : QCoreApplication::translate("BoardDescription", "computer");
}

QString Dropping(Int16 player, int column) {
    return player == kHuman
               ? QCoreApplication::translate("BoardDescription", "Your piece falls into column %1.")
                     .arg(Number(column))
               : QCoreApplication::translate("BoardDescription",
                                             "The computer drops its piece into column %1.")
                     .arg(Number(column));
}

// The cells of the winning line or lines, column by column.
QString WinningCells(const ShownBoard& board) {
    QStringList cells;
    for (int col = 0; col < board.Columns(); ++col) {
        for (int row = 0; row < board.Rows(); ++row) {
            if (board.IsWinningCell(col, row)) {
                cells << QCoreApplication::translate("BoardDescription", "column %1 row %2")
                             .arg(Number(col), Number(row));
            }
        }
    }
    //: Separates the cells of a winning line ("column 2 row 1, column 3 row 2").
    return cells.join(QCoreApplication::translate("BoardDescription", ", "));
}

// A win: the cells of its line, or each line from end to end where the piece completed more than
// one.
QString Won(const ShownBoard& board, const Settings& settings) {
    const bool human = board.Winner() == kHuman;
    const QStringList lines =
        WinningLines(board, human ? settings.HumanWinNumber : settings.ComputerWinNumber);
    const int count = static_cast<int>(lines.size());
    if (count > 1) {
        //: Separates the winning lines ("from ... to ...") of a win with more than one.
        const QString all = lines.join(QCoreApplication::translate("BoardDescription", "; "));
        //: %n is the number of lines (2 or more), %1 the lines ("from ... to ...").
        return (human ? QCoreApplication::translate(
                            "BoardDescription", "You have won with %n lines: %1.", nullptr, count)
                      : QCoreApplication::translate("BoardDescription",
                                                    "The computer has won with %n lines: %1.",
                                                    nullptr, count))
            .arg(all);
    }
    return (human ? QCoreApplication::translate("BoardDescription",
                                                "You have won: your line covers %1.")
                  : QCoreApplication::translate("BoardDescription",
                                                "The computer has won: its line covers %1."))
        .arg(WinningCells(board));
}

QString Situation(const ShownBoard& board, const Settings& settings) {
    if (board.Winner() != kEmpty) return Won(board, settings);
    const ShownBoard::Move& falling = board.Falling();
    if (falling.player != kEmpty) return Dropping(falling.player, falling.column);
    if (board.BandTakesInput()) {
        return QCoreApplication::translate("BoardDescription",
                                           "Your turn: your piece is over column %1.")
            .arg(Number(board.MarkerColumn()));
    }
    // A marker in the band while the band takes no input: its drop is about to begin.
    if (board.MarkerColumn() >= 0) return Dropping(board.MarkerPlayer(), board.MarkerColumn());
    if (board.PanelsTakeInput()) {
        //: H and C are the keys, which stay as they are in every language.
        return QCoreApplication::translate("BoardDescription",
                                           "Choose who begins: H for you, C for the computer.");
    }
    if (board.Columns() > 0 && board.IsFull()) {
        return QCoreApplication::translate("BoardDescription",
                                           "The board is full: nobody has won.");
    }
    return QCoreApplication::translate("BoardDescription", "The computer's turn.");
}

QString LastMove(const ShownBoard& board) {
    const ShownBoard::Move& last = board.LastMove();
    if (last.player == kEmpty) return {};
    //: %1 is "you" or "computer" of this context. Keep the leading space.
    return QCoreApplication::translate("BoardDescription", " Last move: %1 in column %2, row %3.")
        .arg(PlayerName(last.player), Number(last.column), Number(last.row));
}

QString Pieces(const ShownBoard& board) {
    QString text = QCoreApplication::translate("BoardDescription", " %1 columns, %2 rows.")
                       .arg(board.Columns())
                       .arg(board.Rows());
    if (board.IsEmpty())
        return text + QCoreApplication::translate("BoardDescription", " All empty.");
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
        //: %2 is " from the bottom" or nothing; %3 the players of the pieces from the bottom up.
        //: Keep the leading space.
        text += QCoreApplication::translate("BoardDescription", " Column %1%2: %3.")
                    .arg(Number(col),
                         first ? QCoreApplication::translate("BoardDescription", " from the bottom")
                               : QString(),
                         pieces.join(QCoreApplication::translate("BoardDescription", ", ")));
        first = false;
    }
    if (someEmpty) text += QCoreApplication::translate("BoardDescription", " Other columns empty.");
    return text;
}

}  // namespace

QString DescribeBoard(const ShownBoard& board, const Settings& settings) {
    return Situation(board, settings) + LastMove(board) + Pieces(board);
}

QString DescribeBand(const ShownBoard& board, const Settings& settings) {
    if (!board.BandTakesInput()) return Situation(board, settings);
    return QCoreApplication::translate(
               "BoardDescription",
               "Your piece is over column %1. Left and Right move it to the next column with "
               "room, Home and End to the first and last; Down, Enter or Space drops it.")
        .arg(Number(board.MarkerColumn()));
}

}  // namespace kelmora
