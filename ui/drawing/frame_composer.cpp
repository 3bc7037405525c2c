// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/frame_composer.h"

#include <QRgb>
#include <memory>

#include "ui/drawing/shared_rows.h"

namespace kelmora {

namespace {

constexpr int kFrames = 36;

// The same picture with its device pixel ratio 1, so that its rows are counted in its pixels.
QImage InPixels(QImage image) {
    image.setDevicePixelRatio(1);
    return image;
}

// Frame f of a player at a whole scale (1 at the design's): the bitwise AND and OR below on
// pictures drawn with scale pixels to the logical pixel, row by row, into a scratch surface of
// the strip's size. (QPainter's raster operations would give the same pixels, but bring in its
// paint engine and its worker threads, which cost more than the work.)
QImage ComposeFrame(const QImage& mask, const QImage& sprite, const QImage& symbol, int f,
                    int scale) {
    QImage frame(mask.size(), QImage::Format_RGB32);
    const int squareTop = f * scale;    // the piece's square on the strip
    const int squareRows = 25 * scale;  // from the piece's row 3 * scale on
    const int width = frame.width();
    for (int y = 0; y < frame.height(); ++y) {
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        const auto* o = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(frame.scanLine(y));
        const int pieceRow = y - squareTop;
        const QRgb* p =
            pieceRow >= 0 && pieceRow < squareRows
                ? reinterpret_cast<const QRgb*>(symbol.constScanLine(pieceRow + 3 * scale))
                : nullptr;
        for (int x = 0; x < width; ++x) to[x] = ((p ? m[x] & p[x] : m[x]) | o[x]);
    }
    return frame;
}

}  // namespace

// Frame f (f = j + 1) of player p, on the 25 x 61 scratch surface:
//
//   row  0 +-------+    1. the mask: white in the two holes, black around them
//          | upper |    2. AND the piece's 25 x 25 disc square (the piece from its row 3 on, below
//       24 | hole  |       its three white rows) with its top row at row f: under the disc a hole
//          +-------+       takes the disc's colour, white AND white stays white, black stays black
//          | face  |    3. OR the board face: green around the holes turns the black to green; the
//       36 +-------+       face is black in the holes and leaves them as they are
//          | lower |
//       60 | hole  |    Frame 1 has the disc one row below the upper hole's top, frame 36 exactly
//          +-------+    in the lower hole.
FrameStrips ComposeFrames(const QImage& mask, const QImage& sprite, const QImage symbol[2]) {
    FrameStrips strips;
    for (int p = 0; p < 2; ++p) {
        const auto rows = std::make_shared<SharedRows>(mask.size(), kFrames);
        strips.ImageList1[p].Reserve(kFrames);
        for (int j = 0; j < kFrames; ++j) {
            const int f = j + 1;
            const int n = rows->Add(ComposeFrame(mask, sprite, symbol[p], f, 1));
            strips.ImageList1[p].Append(ScalablePicture(
                mask.size(), [rows, n] { return rows->Picture(n); },
                [p, f](double x, double y) { return FrameColourAt(p, f, x, y); }));
        }
    }
    return strips;
}

void PrepareFrames(const FrameStrips& frames, qreal ratio, QPointF phase) {
    if (ratio == 1 && phase == kWholeRatioPhase) return;  // the design's frames
    const int scale = static_cast<int>(ratio);
    if (scale != ratio || phase != kWholeRatioPhase) {
        // A fractional grid: each frame pixel by pixel from the geometry.
        for (const ImageList& strip : frames.ImageList1) {
            for (int f = 1; f <= strip.Count(); ++f) strip.Item(f).On(ratio, phase);
        }
        return;
    }
    // A whole ratio: the same composition as at the design's scale, from the mask, the board face
    // and the pieces drawn for the finer grid.
    const QImage mask = InPixels(DrawPicture(PictureId::Mask, ratio, phase));
    const QImage sprite = InPixels(DrawPicture(PictureId::Sprite, ratio, phase));
    for (int p = 0; p < 2; ++p) {
        const PictureId piece = p == 0 ? PictureId::SymbolHuman : PictureId::SymbolComputer;
        const QImage symbol = InPixels(DrawPicture(piece, ratio, phase));
        const ImageList& strip = frames.ImageList1[p];
        for (int f = 1; f <= strip.Count(); ++f) {
            QImage frame = ComposeFrame(mask, sprite, symbol, f, scale);
            frame.setDevicePixelRatio(ratio);
            strip.Item(f).Keep(ratio, phase, std::move(frame));
        }
    }
}

}  // namespace kelmora
