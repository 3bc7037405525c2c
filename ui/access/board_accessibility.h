#pragma once

#include <QObject>

#include "ui/board/shown_board.h"

namespace kelmora {

class BoardView;

// Tells the screen reader the board view: names the band "Column chooser" and the board surface
// "Board", describes both (board_description.h) from what the view has shown, and announces what
// happened through the band (band_accessible.h, board_news.h). After a change
// the descriptions are made again once the current event has been handled, so that the steps of
// one event (a landing, the computer's reply) reach the screen reader as one change.
class BoardAccessibility : public QObject {
    Q_OBJECT

  public:
    // Lives as long as the view.
    explicit BoardAccessibility(BoardView& view);

  private:
    void Changed();
    void Publish();

    BoardView& view_;
    bool publishPending_ = false;
    ShownBoard published_;  // what was last told
};

}  // namespace kelmora
