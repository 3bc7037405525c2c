// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/picture_surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>
#include <cstring>

namespace kelmora {

namespace {

// The persistent image of a logical size at a ratio: every device pixel the surface covers.
QImage NewImage(QSize logical, qreal ratio, QColor fill) {
    QImage image(static_cast<int>(std::ceil(logical.width() * ratio)),
                 static_cast<int>(std::ceil(logical.height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

}  // namespace

PictureSurface::PictureSurface(QColor backColor, QWidget* parent)
    : QWidget(parent), backColor_(backColor), ratio_(devicePixelRatioF()) {
    // The persistent image covers every pixel, so Qt need not erase anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    logicalSize_ = size();
    image_ = NewImage(logicalSize_, ratio_, backColor_);
}

void PictureSurface::Cls() {
    FollowScreenRatio();
    image_.fill(backColor_);
    update();
}

void PictureSurface::PaintPicture(const ScalablePicture& picture, int x, int y) {
    FollowScreenRatio();
    // The device pixels whose centres lie in the picture's logical rectangle, and the picture as
    // drawn for them (see ScalablePicture). At ratio 1 that is the design image at (x, y).
    const int left = FirstDevicePixel(ratio_, x);
    const int top = FirstDevicePixel(ratio_, y);
    const QImage& drawn = picture.On(ratio_, DevicePhase(ratio_, x, y));
    // A picture kept with a colour table (the animation frames) is copied through its table.
    const bool indexed = drawn.format() == QImage::Format_Indexed8;
    const QImage source = indexed || drawn.format() == QImage::Format_RGB32
                              ? drawn
                              : drawn.convertToFormat(QImage::Format_RGB32);

    // A plain copy, pixel for pixel, of the part of the picture that lies on the surface.
    const QRect target = QRect(QPoint(left, top), source.size()) & image_.rect();
    if (target.isEmpty()) return;
    const int sourceLeft = target.left() - left;
    const QList<QRgb> colours = source.colorTable();
    const auto rowBytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    for (int row = target.top(); row <= target.bottom(); ++row) {
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(row)) + target.left();
        if (indexed) {
            const uchar* from = source.constScanLine(row - top) + sourceLeft;
            for (int i = 0; i < target.width(); ++i) to[i] = colours[from[i]];
        } else {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row - top));
            std::memcpy(to, from + sourceLeft, rowBytes);
        }
    }
    update(QRect(QPoint(x, y), picture.Size()));
}

void PictureSurface::paintEvent(QPaintEvent* event) {
    FollowScreenRatio();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (ratio_ == 1) {
        const QRect area = event->rect();
        painter.drawImage(area.topLeft(), image_, area);
    } else {
        // The painter clips to what needs painting; the image's device pixels meet the screen's.
        painter.drawImage(QPointF(0, 0), image_);
    }
}

void PictureSurface::SetSurfaceSize(QSize size) {
    resize(size);
    FitImage(size);
}

void PictureSurface::resizeEvent(QResizeEvent* event) {
    FitImage(event->size());
}

void PictureSurface::FitImage(QSize size) {
    if (size == logicalSize_ && devicePixelRatioF() == ratio_) return;
    ratio_ = devicePixelRatioF();
    QImage resized = NewImage(size, ratio_, backColor_);
    if (!resized.isNull() && !image_.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(0, 0), image_);
    }
    logicalSize_ = size;
    image_ = std::move(resized);
}

void PictureSurface::FollowScreenRatio() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == ratio_) return;
    QImage taken = NewImage(logicalSize_, ratio, backColor_);
    for (int j = 0; j < taken.height(); ++j) {
        const int v = std::min(static_cast<int>((j + 0.5) / ratio * ratio_), image_.height() - 1);
        const auto* from = reinterpret_cast<const QRgb*>(image_.constScanLine(v));
        auto* to = reinterpret_cast<QRgb*>(taken.scanLine(j));
        for (int i = 0; i < taken.width(); ++i) {
            to[i] =
                from[std::min(static_cast<int>((i + 0.5) / ratio * ratio_), image_.width() - 1)];
        }
    }
    ratio_ = ratio;
    image_ = std::move(taken);
}

void PictureSurface::mouseMoveEvent(QMouseEvent* event) {
    if (inputEnabled_) emit pointerMoved(event->position().x());
}

void PictureSurface::mousePressEvent(QMouseEvent* event) {
    if (inputEnabled_) emit pointerPressed(event->position().x());
}

}  // namespace kelmora
