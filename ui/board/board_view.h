// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QObject>
#include <span>

#include "game/display_requests.h"
#include "game/settings.h"
#include "ui/board/game_keys.h"
#include "ui/board/shown_board.h"
#include "ui/drawing/frame_composer.h"
#include "ui/drawing/pictures.h"
#include "ui/drawing/scalable_picture.h"

class QWidget;

namespace kelmora {

class PictureSurface;

// The pictures the board view draws from.
struct BoardPictures {
    // [0] human, [1] computer: the marker and the falling piece
    ScalablePicture Symbol[2];
    ScalablePicture Matrix;  // an empty cell
    QImage Mask;             // Mask and Sprite: only the composition of the frames needs
    QImage Sprite;           // them, and they are released once the load is over
};

// The board view's share of the loaded pictures.
BoardPictures BoardPicturesOf(const Pictures& pictures);

// The board view: the band PicTop, in which the marker hovers and a dropped piece starts to fall,
// and the board surface PicVeld with the grid of green cells, through whose holes the falling
// piece is seen. It draws the empty board, the marker and each step of a drop, from its pictures
// and the animation frames composed from them at load. The band's pointer input is reported by
// its signals while the flow has it on.
//
// It keeps the board as the requests have shown it (ShownBoard), never the game state: the one
// board that the band's keys, the win display and the screen reader (ui/access/) read.
class BoardView : public QObject {
    Q_OBJECT

  public:
    // Creates the two surfaces in the client area, at their design sizes (the default board).
    BoardView(const Settings& settings, BoardPictures pictures, QWidget* clientArea);

    // The load's part: compose both players' animation frames, also for the screen's
    // finer grid where it has more device pixels to the logical pixel, and afterwards release the
    // pictures that only the composition needed: Mask and Sprite become null images. The pieces
    // stay for the band; the scratch surface lives only inside the composition.
    void ComposeFrames();
    void ReleaseCompositionPictures();

    // Whether the surfaces have the size of a board of Rows and Columns.
    bool FitsBoardSize() const;
    // Gives the band and the board surface the size of the board, the board surface hidden while
    // nothing is drawn on it yet (ShowBoard shows it again).
    void FitToBoardSize();
    void ShowBoard();

    void DrawEmptyBoard();
    void DrawMarker(Int16 col, Int16 player, BandClearing band);
    void SetPointerEnabled(Enabling input);
    void DrawDropStep(const DropStep& step);

    // The two requests that the shown board holds besides the drawing: whether the start panels
    // take input, and a win with the cells of its line (the win display draws its faces).
    void NoteStartPanels(Enabling input);
    void NoteWin(Int16 player, std::span<const Int16> cells);
    // A key of the band: while the band takes input, reported as the pointer move or press over
    // the column the key chooses (pointerMoved, pointerPressed). A key that changes nothing (the
    // band takes no input, or the marker cannot go farther) is reported as keyChangedNothing.
    void BandKey(GameKey key);
    // A game key that changed nothing, as one the start panels refused while they take no clicks.
    void NoteKeyChangedNothing() { emit keyChangedNothing(); }
    // The band has the keyboard again without having lost it (as when a menu has closed).
    void NoteKeyboardBack() { emit keyboardBack(); }
    // What the requests have shown so far, with its signals.
    const ShownBoard& Shown() const { return shown_; }
    // The settings the board is drawn for (its size, the winning numbers).
    const Settings& GameSettings() const { return settings_; }

    PictureSurface* PicTop() const { return picTop_; }
    PictureSurface* PicVeld() const { return picVeld_; }

  signals:
    // The pointer moved or was pressed over the band at x pixels, while the band takes input.
    void pointerMoved(double x);
    void pointerPressed(double x);
    // A game key left everything as it was.
    void keyChangedNothing();
    // The band has the keyboard again (NoteKeyboardBack).
    void keyboardBack();

  private:
    // The tests look at the pictures and the frames through it.
    friend class BoardViewTestAccess;

    const Settings& settings_;
    BoardPictures pictures_;
    FrameStrips frames_;
    PictureSurface* picTop_ = nullptr;
    PictureSurface* picVeld_ = nullptr;
    ShownBoard shown_;
};

}  // namespace kelmora
