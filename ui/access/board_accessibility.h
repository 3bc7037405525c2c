// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "ui/access/board_happenings.h"

namespace kelmora {

class BoardView;

// Tells the screen reader the board view: names the band "Column chooser" and the board surface
// "Board", describes both (board_description.h) from the view's shown board, and announces what
// happened on it (board_happenings.h) through the band (band_accessible.h, board_news.h); the
// board surface is a table of its cells (board_table.h). After a change the descriptions are made
// again once the current event has been handled, so that the steps of one event (a landing, the
// computer's reply) reach the screen reader as one change.
class BoardAccessibility : public QObject {
    Q_OBJECT

  public:
    // Lives as long as the view.
    explicit BoardAccessibility(BoardView& view);
    ~BoardAccessibility() override;

  private:
    void Changed();
    void Publish();
    // A game key changed nothing: the marker's column is said again on the human's turn,
    // otherwise the situation, so that the player hears why.
    void KeyChangedNothing();
    // The band has the keyboard again: the screen reader is told so with the next publishing, and
    // the news then leaves out what the band's description, read with the focus, says.
    void KeyboardBack();
    QString BandDescription() const;

    BoardView& view_;
    QPointer<QWidget> board_;  // the view's board surface
    bool publishPending_ = false;
    bool keyboardBack_ = false;
    BoardHappeningsLog happenings_;  // since the screen reader was last told
};

}  // namespace kelmora
