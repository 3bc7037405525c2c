// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board/win_display.h"

#include <cmath>
#include <span>

#include "ui/board/board_geometry.h"
#include "ui/board/shown_board.h"
#include "ui/drawing/picture_surface.h"

namespace kelmora {

namespace {
// Paints faces over the winning cells when the board reports a win, then runs a repeating timer if
// the computer won. Each tick reads the win cells afresh, while smileOn_ and smileIndex_ carry a
// shown tongue over to the next tick. StopWinDisplay ends the cycle without painting anything.
constexpr int kSmileInterval = 750;  // ms
}  // namespace

FacePictures FacePicturesOf(const Pictures& pictures) {
    return {ScalablePicture(pictures.Smile1, PictureId::Smile1),
            ScalablePicture(pictures.Smile2, PictureId::Smile2),
            ScalablePicture(pictures.Smile3, PictureId::Smile3)};
}

WinDisplay::WinDisplay(FacePictures faces, PictureSurface& picVeld, const ShownBoard& board,
                       RandomSource& random, QObject* parent)
    : QObject(parent), faces_(std::move(faces)), picVeld_(picVeld), board_(board), random_(random) {
    tmrSmile_.setInterval(kSmileInterval);
    connect(&tmrSmile_, &QTimer::timeout, this, &WinDisplay::TmrSmileTimer);
    connect(&board_, &ShownBoard::won, this, &WinDisplay::ShowWin);
}

void WinDisplay::ShowWin(Int16 player) {
    const ScalablePicture& face = player == kHuman ? faces_.Smile3 : faces_.Smile1;
    for (Int16 code : board_.WinCells()) DrawFace(face, code);
    if (player == kComputer) tmrSmile_.start();
}

void WinDisplay::StopWinDisplay() {
    tmrSmile_.stop();
    // With the flag cleared, the first tick after a later win rolls for a new tongue instead of
    // withdrawing one at the old index.
    smileOn_ = kFalse;
}

void WinDisplay::TmrSmileTimer() {
    const std::span<const Int16> cells = board_.WinCells();
    const auto entry = [&cells](Int16 index) { return cells[static_cast<std::size_t>(index)]; };
    // A tongue stays out for one tick; the tick that withdraws it draws no random number.
    if (smileOn_ != kFalse) {
        // The tongue goes back in (unless a new board has no win cells any more).
        if (smileIndex_ < std::ssize(cells)) DrawFace(faces_.Smile1, entry(smileIndex_));
        smileOn_ = kFalse;
        return;
    }
    // Four ticks in ten show a tongue, on any entry of the winning cells.
    if (std::floor(10 * random_.Next()) >= 4 || cells.empty()) return;
    const auto count = static_cast<double>(cells.size());
    // With four cells, a draw of 0.6 gives floor(2.4) = 2, the third cell; the draw must stay
    // below 1 for the index to fit.
    smileIndex_ = static_cast<Int16>(std::floor(count * random_.Next()));
    DrawFace(faces_.Smile2, entry(smileIndex_));
    smileOn_ = kTrue;
}

void WinDisplay::DrawFace(const ScalablePicture& face, Int16 code) {
    // A code with tens digit 3 gives y = 369 - 3 * 36 = 261.
    const QPoint square = FacePosition(code);
    picVeld_.PaintPicture(face, square.x(), square.y());
}

}  // namespace kelmora
