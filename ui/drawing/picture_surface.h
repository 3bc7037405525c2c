// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "ui/drawing/scalable_picture.h"

namespace kelmora {

// A picture box: a surface that keeps what is drawn on it in a persistent image and repaints
// itself from that image, so no drawing is ever repeated for a repaint.
//
// Every drawing is an opaque, unscaled copy of a whole picture at a logical pixel position,
// clipped to the surface. The persistent image has the screen's device pixels: on a screen with
// more device pixels to the logical pixel, each picture is copied as drawn for that finer grid.
// The pictures have a handful of colours, so the image keeps one byte a pixel with a table of the
// colours drawn since the last Cls; only if a picture ever brought more than the table holds would
// it go over to four.
// Pointer moves and presses are reported (x in logical pixels) only while its input is on.
class PictureSurface : public QWidget {
    Q_OBJECT

  public:
    explicit PictureSurface(QColor backColor, QWidget* parent = nullptr);

    // Gives the surface a new size at once, visible or not, with a persistent image of that size.
    void SetSurfaceSize(QSize size);

    // Fills the persistent image with the back colour.
    void Cls();
    // Copies the whole picture with its top left corner at the logical point (x, y).
    void PaintPicture(const ScalablePicture& picture, int x, int y);
    // The surface's current persistent image as RGB32, in device pixels (its device pixel ratio
    // set).
    QImage Image() const;
    // Device pixels to the logical pixel of the persistent image.
    qreal Ratio() const { return ratio_; }

    // The input switch: while off, pointer moves and presses deliver nothing.
    void SetInputEnabled(bool on) { inputEnabled_ = on; }
    bool InputEnabled() const { return inputEnabled_; }

  signals:
    void pointerMoved(double x);
    void pointerPressed(double x);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // A new persistent image of the given logical size at the current ratio; what fits of the old
    // one is kept, the rest is back colour.
    void FitImage(QSize size);
    // Follows the screen when the window has moved to one with another device pixel ratio: the
    // persistent image is taken over pixel by pixel (each new device pixel takes the colour of
    // the old one its centre lies in), so nothing drawn is lost.
    void FollowScreenRatio();
    // The picture in the persistent image's colour table, the colours it adds added; as RGB32 when
    // the table cannot take them all.
    QImage InSurfaceColours(const QImage& drawn);

    QRgb backColor_;
    qreal ratio_ = 1;
    QSize logicalSize_;
    QImage image_;
    bool inputEnabled_ = false;
};

}  // namespace kelmora
