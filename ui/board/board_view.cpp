// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board/board_view.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include "ui/board/board_geometry.h"
#include "ui/drawing/design_colours.h"
#include "ui/drawing/picture_surface.h"

namespace kelmora {

BoardPictures BoardPicturesOf(const Pictures& pictures) {
    BoardPictures board;
    board.Symbol[0] = ScalablePicture(pictures.Symbol[0], PictureId::SymbolHuman);
    board.Symbol[1] = ScalablePicture(pictures.Symbol[1], PictureId::SymbolComputer);
    board.Matrix = ScalablePicture(pictures.Matrix, PictureId::Matrix);
    board.Mask = pictures.Mask;
    board.Sprite = pictures.Sprite;
    return board;
}

BoardView::BoardView(const Settings& settings, BoardPictures pictures, QWidget* clientArea)
    : settings_(settings), pictures_(std::move(pictures)) {
    // The board surface's back colour is the desktop's window background; the band covers its
    // top 40 rows, so it shows only where a board is smaller than the band.
    picVeld_ = new PictureSurface(QGuiApplication::palette().color(QPalette::Base), clientArea);
    picVeld_->setObjectName(QStringLiteral("PicVeld"));
    picVeld_->SetSurfaceSize({kDesignClientWidth, kDesignBoardHeight});

    picTop_ = new PictureSurface(QColor(kWhite), clientArea);
    picTop_->setObjectName(QStringLiteral("PicTop"));
    picTop_->SetSurfaceSize({kDesignClientWidth, kBandHeight});
    picTop_->raise();
    connect(picTop_, &PictureSurface::pointerMoved, this, &BoardView::pointerMoved);
    connect(picTop_, &PictureSurface::pointerPressed, this, &BoardView::pointerPressed);
    // The band takes the keyboard focus for the game keys; it draws no focus frame.
    picTop_->setFocusPolicy(Qt::StrongFocus);
}

void BoardView::ComposeFrames() {
    const QImage symbol[2] = {pictures_.Symbol[0].DesignImage(), pictures_.Symbol[1].DesignImage()};
    frames_ = kelmora::ComposeFrames(pictures_.Mask, pictures_.Sprite, symbol);
    // On a finer grid: the frames where the strips of the first column are drawn (x 5, and t 9 +
    // 36k, which all have one phase). Other phases, which only some fractional ratios give other
    // columns, are composed when first drawn.
    const qreal ratio = picVeld_->Ratio();
    if (ratio != 1) PrepareFrames(frames_, ratio, DevicePhase(ratio, kHoleInset, kFirstFrameTop));
}

void BoardView::ReleaseCompositionPictures() {
    // Only the frames are drawn from now on; the pieces stay for the band.
    pictures_.Mask = QImage();
    pictures_.Sprite = QImage();
}

bool BoardView::FitsBoardSize() const {
    return picVeld_->width() == BandWidth(settings_.Columns) &&
           picVeld_->height() == BoardSurfaceHeight(settings_.Rows);
}

void BoardView::FitToBoardSize() {
    picVeld_->hide();
    picTop_->SetSurfaceSize({BandWidth(settings_.Columns), kBandHeight});
    picVeld_->SetSurfaceSize({picTop_->width(), BoardSurfaceHeight(settings_.Rows)});
}

void BoardView::ShowBoard() {
    picVeld_->show();
}

void BoardView::DrawEmptyBoard() {
    picTop_->Cls();
    picVeld_->Cls();
    for (int i = 0; i < settings_.Columns; ++i) {
        for (int j = 0; j < settings_.Rows; ++j) {
            picVeld_->PaintPicture(pictures_.Matrix, i * kCellSize, j * kCellSize + kBandHeight);
        }
    }
    shown_.Cleared(settings_.Columns, settings_.Rows);
}

void BoardView::DrawMarker(Int16 col, Int16 player, BandClearing band) {
    if (band == BandClearing::Clear) picTop_->Cls();
    picTop_->PaintPicture(pictures_.Symbol[player], col * kCellSize + kHoleInset, kMarkerY);
    shown_.MarkerDrawn(col, player);
}

void BoardView::SetPointerEnabled(Enabling input) {
    picTop_->SetInputEnabled(input == Enabling::On);
    shown_.BandInput(input);
}

void BoardView::DrawDropStep(const DropStep& step) {
    const int x = step.x;
    const int y = step.y;
    if (step.motion == DropMotion::Jump) {
        // The piece lands in this one tick: clear the band and redraw the column's empty cells
        // from the top row (i = 0) down to the second cell above the landing cell. Counted from
        // the top, the landing cell is Rows - 1 - landingRow, so the last one redrawn is
        // Rows - 3 - landingRow. The cell directly above the landing cell is redrawn by the
        // frame's upper hole.
        picTop_->Cls();
        const int left = step.column * kCellSize;
        for (int i = 0; i <= settings_.Rows - 3 - step.landingRow; ++i) {
            picVeld_->PaintPicture(pictures_.Matrix, left, i * kCellSize + kBandHeight);
        }
    } else {
        picTop_->PaintPicture(pictures_.Symbol[step.player], x, y);
    }
    const DropFrame frame = DropFrameAt(y);
    picVeld_->PaintPicture(frames_.ImageList1[step.player].Item(frame.f), x, frame.t);
    shown_.DropStepDrawn(step);
}

// ---- Keys and what is shown ----------------------------------------------------------------

void BoardView::NoteStartPanels(Enabling input) {
    shown_.StartPanels(input);
}

void BoardView::NoteWin(Int16 player, std::span<const Int16> cells) {
    shown_.Won(player, cells);
}

void BoardView::BandKey(GameKey key) {
    const int col = picTop_->InputEnabled() ? BandKeyColumn(key, shown_) : -1;
    if (col < 0) {
        emit keyChangedNothing();
        return;
    }
    // Where a pointer over the middle of the column would be.
    const double x = col * kCellSize + kCellSize / 2;
    if (key == GameKey::Drop) {
        emit pointerPressed(x);
    } else {
        // Home on the first column with room, and End on the last, leave the marker where it is.
        const bool stays = col == shown_.MarkerColumn();
        emit pointerMoved(x);
        if (stays) emit keyChangedNothing();
    }
}

}  // namespace kelmora
