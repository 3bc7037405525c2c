// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointF>
#include <functional>
#include <list>
#include <memory>

#include "ui/drawing/picture_geometry.h"

namespace kelmora {

// A picture of the game for any screen. At the design's scale it is its design image, drawn pixel
// for pixel. On a screen with more device pixels to the logical pixel it is drawn anew from its
// geometry on the finer grid, in the same colours and without blending, so that its discs are
// round instead of stepped.
//
// Which device pixels show a picture drawn at the logical point (x, y): those whose centres lie in
// its logical rectangle. With ratio d device pixels to the logical pixel, the first of them is
// p0 = ceil(x * d - 1/2), and its centre lies phase = p0 + 1/2 - x * d device pixels into the
// picture (0 <= phase < 1; at whole ratios always 1/2):
//
//   logical   x                        x + w
//             |------------------------|
//   device  |  .  |  .  |  .  |  .  |  .  |      . device pixel centres, (i + phase) / d
//              p0                               logical pixels into the picture
//
// The pictures drawn for a grid are kept, so each is drawn once per ratio and phase. Copies of a
// picture share them.
class ScalablePicture {
  public:
    using Geometry = std::function<QRgb(double x, double y)>;
    // Puts the design image together when it is asked for.
    using DesignSource = std::function<QImage()>;

    ScalablePicture() = default;
    // Drawn on finer grids from its geometry: the colour at a point, in logical pixels.
    ScalablePicture(QImage design, Geometry geometry);
    // One of the game's pictures: its image from res/pictures and its geometry.
    ScalablePicture(QImage design, PictureId id);
    // A picture without geometry: on finer grids each device pixel takes the colour of the
    // logical pixel it lies in.
    explicit ScalablePicture(QImage design);
    // A picture whose design image, of the given size, is not kept but put together by design
    // whenever it is asked for: an animation frame, whose rows other frames share (SharedRows).
    ScalablePicture(QSize size, DesignSource design, Geometry geometry);

    bool IsNull() const { return size_.isEmpty(); }
    QSize Size() const { return size_; }
    // The picture at the design's scale.
    QImage DesignImage() const { return designSource_ ? designSource_() : design_; }

    // The picture on a grid of ratio device pixels to the logical pixel whose first device
    // pixel's centre lies phase device pixels into the picture (see above). Its device pixel ratio
    // is set to ratio. At ratio 1 and phase 1/2 it is the design image.
    QImage On(qreal ratio, QPointF phase) const;
    // Keeps the picture as drawn for that grid by other means (the frames' composition), so that
    // On gives it.
    void Keep(qreal ratio, QPointF phase, QImage drawn) const;

  private:
    struct Drawn {
        qreal ratio;
        QPointF phase;
        QImage image;
    };

    QImage Draw(qreal ratio, QPointF phase) const;

    QImage design_;
    DesignSource designSource_;  // instead of design_, where it is not kept
    QSize size_;
    Geometry geometry_;
    // A list, which takes no memory while it is empty (as it stays at the design's scale).
    std::shared_ptr<std::list<Drawn>> drawn_ = std::make_shared<std::list<Drawn>>();
};

// One of the game's pictures drawn from its geometry for a grid (see ScalablePicture::On). At ratio
// 1 and phase 1/2 that is the design's grid, and the picture is the one in res/pictures.
QImage DrawPicture(PictureId id, qreal ratio, QPointF phase);

// The phase at whole ratios: every device pixel's centre in the middle of its square.
inline constexpr QPointF kWholeRatioPhase{0.5, 0.5};

// The first device pixel of a picture drawn at the logical coordinate v: ceil(v * ratio - 1/2).
int FirstDevicePixel(qreal ratio, int v);
// The phase of a picture drawn at the logical point (x, y).
QPointF DevicePhase(qreal ratio, int x, int y);

}  // namespace kelmora
