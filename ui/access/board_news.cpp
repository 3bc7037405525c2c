// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/board_news.h"

#include <QCoreApplication>
#include <array>

namespace kelmora {

namespace {

QString Cell(int col, int row) {
    return QCoreApplication::translate("BoardNews", "column %1, row %2").arg(col + 1).arg(row + 1);
}

QString Starter(const ShownBoard& board) {
    // The human's marker shows as the human begins; the computer's piece may show only later.
    const Int16 player =
        board.Falling().player != kEmpty ? board.Falling().player : board.MarkerPlayer();
    if (player == kHuman) return QCoreApplication::translate("BoardNews", "You begin.");
    return QCoreApplication::translate("BoardNews", "The computer begins.");
}

QString Landed(const ShownBoard::Move& move) {
    const QString cell = Cell(move.column, move.row);
    return move.player == kHuman
               ? QCoreApplication::translate("BoardNews", "You: %1.").arg(cell)
               : QCoreApplication::translate("BoardNews", "Computer: %1.").arg(cell);
}

QString Won(const ShownBoard& board, const Settings& settings) {
    const bool human = board.Winner() == kHuman;
    const QStringList lines =
        WinningLines(board, human ? settings.HumanWinNumber : settings.ComputerWinNumber);
    const int count = static_cast<int>(lines.size());
    //: Separates the winning lines ("from ... to ...") of a win with more than one.
    const QString all = lines.join(QCoreApplication::translate("BoardNews", "; "));
    if (count == 1) {
        return human ? QCoreApplication::translate("BoardNews", "You win: %1.").arg(all)
                     : QCoreApplication::translate("BoardNews", "The computer wins: %1.").arg(all);
    }
    //: %n is the number of lines (2 or more), %1 the lines ("from ... to ...").
    return human
               ? QCoreApplication::translate("BoardNews", "You win, %n lines: %1.", nullptr, count)
                     .arg(all)
               : QCoreApplication::translate("BoardNews", "The computer wins, %n lines: %1.",
                                             nullptr, count)
                     .arg(all);
}

}  // namespace

QString DescribeMarker(const ShownBoard& board) {
    const int col = board.MarkerColumn();
    if (col < 0) return {};
    QStringList owners;
    for (int row = 0; row < board.Rows() && board.Cell(col, row) != kEmpty; ++row) {
        //: The owner of a piece in the marker's column: "Column 3: you, computer; room for 4."
        owners << (board.Cell(col, row) == kHuman
                       ? QCoreApplication::translate("BoardNews", "you")
                       : QCoreApplication::translate("BoardNews", "computer"));
    }
    const int room = board.Rows() - static_cast<int>(owners.size());
    QString pieces = QCoreApplication::translate("BoardNews", "empty");
    if (!owners.isEmpty()) {
        //: Separates the owners of a column's pieces, from the bottom up ("you, computer").
        pieces = owners.join(QCoreApplication::translate("BoardNews", ", "));
    }
    //: %2 is "empty" or the owners of the column's pieces from the bottom up ("you, computer");
    //: %3 the number of free cells in the column.
    return QCoreApplication::translate("BoardNews", "Column %1: %2; room for %3.")
        .arg(col + 1)
        .arg(pieces)
        .arg(room);
}

QStringList WinningLines(const ShownBoard& board, int winNumber) {
    // The four directions of a line: along a row, up a column, and the two diagonals.
    static constexpr std::array<std::array<int, 2>, 4> kDirections{
        {{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
    QStringList lines;
    for (const auto& [dc, dr] : kDirections) {
        for (int col = 0; col < board.Columns(); ++col) {
            for (int row = 0; row < board.Rows(); ++row) {
                // A run starts at a winning cell whose neighbour behind it is not one.
                if (!board.IsWinningCell(col, row) || board.IsWinningCell(col - dc, row - dr)) {
                    continue;
                }
                int length = 1;
                while (board.IsWinningCell(col + length * dc, row + length * dr)) ++length;
                if (length < winNumber) continue;
                lines << QCoreApplication::translate("BoardNews", "from %1 to %2")
                             .arg(Cell(col, row),
                                  Cell(col + (length - 1) * dc, row + (length - 1) * dr));
            }
        }
    }
    return lines;
}

QString BoardNews(const BoardHappenings& happened, const ShownBoard& board,
                  const Settings& settings) {
    // The first board shown, at start-up, is no news.
    if (happened.firstBoard || board.Columns() == 0) return {};
    QStringList news;
    if (happened.newBoard) news << QCoreApplication::translate("BoardNews", "New game.");
    if (happened.starterChoiceChanged && board.PanelsTakeInput()) {
        //: H and C are the keys, which stay as they are in every language.
        news << QCoreApplication::translate("BoardNews",
                                            "Choose who begins: H for you, C for the computer.");
    } else if (happened.starterChoiceChanged) {
        news << Starter(board);
    }
    if (happened.landed && board.LastMove().player != kEmpty) news << Landed(board.LastMove());
    if (happened.won && board.Winner() != kEmpty) {
        news << Won(board, settings);
    } else if (happened.landed && board.Winner() == kEmpty && board.IsFull()) {
        news << QCoreApplication::translate("BoardNews", "The board is full: nobody wins.");
    }
    if (board.BandTakesInput()) {
        if (happened.bandInputChanged) {
            news << QCoreApplication::translate("BoardNews", "Your turn.") << DescribeMarker(board);
        } else if (happened.markerFrom && *happened.markerFrom != board.MarkerColumn()) {
            news << DescribeMarker(board);
        }
    }
    news.removeAll(QString());
    return news.join(QLatin1Char(' '));
}

}  // namespace kelmora
