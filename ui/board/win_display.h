// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>

#include "game/random_source.h"
#include "game/settings.h"
#include "ui/drawing/pictures.h"
#include "ui/drawing/scalable_picture.h"

namespace kelmora {

class PictureSurface;
class ShownBoard;

// The faces drawn over a winning line.
struct FacePictures {
    ScalablePicture Smile1;  // the computer's smiling face
    ScalablePicture Smile2;  // the computer's face with its tongue out
    ScalablePicture Smile3;  // the human's smiling face
};

// The win display's share of the loaded pictures.
FacePictures FacePicturesOf(const Pictures& pictures);

// The win display: when the shown board is won, covers every cell of the winning line with the
// winner's face, and while the computer has won lets its faces tease the human: each tick of
// TmrSmile (750 ms) either puts a tongue back in or, four times in ten, sticks one out on a face
// chosen at random among the shown board's win cells.
//
//   idle ---won(computer)---> smiling <---tick---> tongue
//     ^                          |                   |
//     +------StopWinDisplay------+-------------------+
class WinDisplay : public QObject {
    Q_OBJECT

  public:
    // Draws on the board surface when the board is won; the random source is the one the game
    // flow uses. The board outlives the display.
    WinDisplay(FacePictures faces, PictureSurface& picVeld, const ShownBoard& board,
               RandomSource& random, QObject* parent = nullptr);

    // Stops the teasing. The faces stay until the board is drawn again.
    void StopWinDisplay();

    // Whether a face shows its tongue, and the entry of the win cells it is on (or was last).
    bool SmileOn() const { return smileOn_ != kFalse; }
    Int16 SmileIndex() const { return smileIndex_; }
    const FacePictures& Faces() const { return faces_; }
    QTimer& TmrSmile() { return tmrSmile_; }

  public slots:
    // TmrSmile's tick.
    void TmrSmileTimer();

  private:
    // Faces over the board's win cells, in their order; for the computer the teasing starts.
    void ShowWin(Int16 player);
    void DrawFace(const ScalablePicture& face, Int16 code);

    FacePictures faces_;
    PictureSurface& picVeld_;
    const ShownBoard& board_;
    RandomSource& random_;
    QTimer tmrSmile_;
    Int16 smileOn_ = kFalse;
    Int16 smileIndex_ = 0;
};

}  // namespace kelmora
