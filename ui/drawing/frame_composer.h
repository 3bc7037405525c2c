// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <vector>

#include "ui/drawing/scalable_picture.h"

namespace kelmora {

// An ordered picture list: pictures are appended, and the n-th is taken counting from 1.
class ImageList {
  public:
    void Append(const ScalablePicture& picture) { pictures_.push_back(picture); }
    // Makes room for n pictures at once.
    void Reserve(int n) { pictures_.reserve(static_cast<std::size_t>(n)); }
    const ScalablePicture& Item(int n) const {
        return pictures_.at(static_cast<std::size_t>(n - 1));
    }
    int Count() const { return static_cast<int>(pictures_.size()); }

  private:
    std::vector<ScalablePicture> pictures_;
};

// The 36 animation frames of each player p (0 human, 1 computer), 25 x 61 each.
struct FrameStrips {
    ImageList ImageList1[2];
};

// Composes both players' frames from the mask, the board face (sprite) and the two pieces, with
// bitwise AND and OR on a 25 x 61 scratch surface (which lives only in this call).
// Frame f shows the player's disc with its top row at row f of the strip, seen only through the
// strip's two holes. The pictures given are QImage::Format_RGB32; a player's frames keep each of
// their different rows once (SharedRows), and a frame is put together from them as it is drawn.
// Afterwards the main window releases the mask and the board face
// (BoardView::ReleaseCompositionPictures).
//
// On a finer grid a frame is composed the same way: by PrepareFrames from the mask, the piece and
// the board face drawn for that grid, or, where a grid meets the frames at a fraction of a pixel,
// pixel by pixel from their geometry (FrameColourAt) when it is first drawn there.
FrameStrips ComposeFrames(const QImage& mask, const QImage& sprite, const QImage symbol[2]);

// Composes every frame for a grid of ratio device pixels to the logical pixel and phase (see
// ScalablePicture), ahead of the first drop: at a whole ratio by the bitwise AND and OR of the
// finer mask, piece and board face, row by row.
void PrepareFrames(const FrameStrips& frames, qreal ratio, QPointF phase);

}  // namespace kelmora
