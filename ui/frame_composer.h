#pragma once

#include <QImage>
#include <vector>

namespace kelmora {

// An ordered picture list: pictures are appended, and the n-th is taken counting from 1.
class ImageList {
  public:
    void Append(const QImage& picture) { pictures_.push_back(picture); }
    const QImage& Item(int n) const { return pictures_.at(static_cast<std::size_t>(n - 1)); }
    int Count() const { return static_cast<int>(pictures_.size()); }

  private:
    std::vector<QImage> pictures_;
};

// FrameStrip(p): the 36 animation frames of player p (0 human, 1 computer), 25 x 61 each.
struct FrameStrips {
    ImageList ImageList1[2];
};

// Composes both players' frames from the mask, the board face (sprite) and the two pieces, with
// bitwise AND and OR on a 25 x 61 scratch surface (Picture1, which lives only in this call).
// Frame f shows the player's disc with its top row at row f of the strip, seen only through the
// strip's two holes. All pictures are QImage::Format_RGB32. Afterwards the main window releases
// the mask and the board face (BoardView::ReleaseCompositionPictures).
FrameStrips ComposeFrames(const QImage& mask, const QImage& sprite, const QImage symbol[2]);

}  // namespace kelmora
