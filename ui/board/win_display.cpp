// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board/win_display.h"

#include <algorithm>
#include <cmath>

#include "ui/board/board_geometry.h"
#include "ui/drawing/picture_surface.h"

namespace kelmora {

namespace {
constexpr int kSmileInterval = 750;  // ms
}  // namespace

FacePictures FacePicturesOf(const Pictures& pictures) {
    return {ScalablePicture(pictures.Smile1, PictureId::Smile1),
            ScalablePicture(pictures.Smile2, PictureId::Smile2),
            ScalablePicture(pictures.Smile3, PictureId::Smile3)};
}

WinDisplay::WinDisplay(FacePictures faces, PictureSurface& picVeld, RandomSource& random,
                       QObject* parent)
    : QObject(parent), faces_(std::move(faces)), picVeld_(picVeld), random_(random) {
    tmrSmile_.setInterval(kSmileInterval);
    connect(&tmrSmile_, &QTimer::timeout, this, &WinDisplay::TmrSmileTimer);
}

void WinDisplay::ShowWin(Int16 player, std::span<const Int16> cells) {
    const std::size_t count = std::min(cells.size(), cells_.size());
    std::copy_n(cells.begin(), count, cells_.begin());
    cellCount_ = static_cast<Int16>(count);
    const ScalablePicture& face = player == kHuman ? faces_.Smile3 : faces_.Smile1;
    for (Int16 code : Cells()) DrawFace(face, code);
    if (player == kComputer) tmrSmile_.start();
}

void WinDisplay::StopWinDisplay() {
    tmrSmile_.stop();
    smileOn_ = kFalse;
}

std::span<const Int16> WinDisplay::Cells() const {
    return std::span<const Int16>(cells_).first(static_cast<std::size_t>(cellCount_));
}

void WinDisplay::TmrSmileTimer() {
    const auto at = [this](Int16 index) { return cells_[static_cast<std::size_t>(index)]; };
    if (smileOn_ != kFalse) {
        // The tongue goes back in.
        DrawFace(faces_.Smile1, at(smileIndex_));
        smileOn_ = kFalse;
        return;
    }
    // Four ticks in ten show a tongue, on any entry of the winning cells.
    if (std::floor(10 * random_.Next()) >= 4) return;
    smileIndex_ = static_cast<Int16>(std::floor(cellCount_ * random_.Next()));
    DrawFace(faces_.Smile2, at(smileIndex_));
    smileOn_ = kTrue;
}

void WinDisplay::DrawFace(const ScalablePicture& face, Int16 code) {
    const QPoint square = FacePosition(code);
    picVeld_.PaintPicture(face, square.x(), square.y());
}

}  // namespace kelmora
