#include "frame_composer.h"

#include <QPainter>
#include <QPoint>
#include <QRect>

namespace kelmora {

namespace {

constexpr int kFrames = 36;

}  // namespace

// Frame f (f = j + 1) of player p, on the 25 x 61 scratch surface Picture1:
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
    QImage picture1(25, 61, QImage::Format_RGB32);
    const QRect discSquare(0, 3, 25, 25);
    for (int p = 0; p < 2; ++p) {
        for (int j = 0; j < kFrames; ++j) {
            QPainter painter(&picture1);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(0, 0), mask);
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            painter.drawImage(QPoint(0, j + 1), symbol[p], discSquare);
            painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            painter.drawImage(QPoint(0, 0), sprite);
            painter.end();
            const int f = j + 1;
            strips.ImageList1[p].Append(ScalablePicture(
                picture1.copy(), [p, f](double x, double y) { return FrameColourAt(p, f, x, y); }));
        }
    }
    return strips;
}

void PrepareFrames(const FrameStrips& frames, qreal ratio, QPointF phase) {
    for (const ImageList& strip : frames.ImageList1) {
        for (int f = 1; f <= strip.Count(); ++f) strip.Item(f).On(ratio, phase);
    }
}

}  // namespace kelmora
