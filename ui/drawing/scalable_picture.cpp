// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/scalable_picture.h"

#include <algorithm>
#include <cmath>

namespace kelmora {

namespace {

bool Near(qreal a, qreal b) {
    return std::abs(a - b) < 1e-9;
}

// The number of device pixels whose centres (i + phase) / ratio lie below the logical length.
int DevicePixels(int logical, qreal ratio, qreal phase) {
    return static_cast<int>(std::ceil(logical * ratio - phase - 1e-9));
}

// A picture of a logical size drawn from its geometry for a grid: each device pixel takes the
// colour at its centre.
QImage Rasterise(QSize logical, const ScalablePicture::Geometry& geometry, qreal ratio,
                 QPointF phase) {
    const int width = DevicePixels(logical.width(), ratio, phase.x());
    const int height = DevicePixels(logical.height(), ratio, phase.y());
    QImage image(width, height, QImage::Format_RGB32);
    for (int j = 0; j < height; ++j) {
        const double y = (j + phase.y()) / ratio;
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < width; ++i) row[i] = geometry((i + phase.x()) / ratio, y);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

ScalablePicture::Geometry GeometryOf(PictureId id, Grid grid) {
    return [id, grid](double x, double y) { return ColourAt(id, x, y, grid); };
}

// The design's grid: ratio 1, every device pixel's centre in the middle of its logical pixel.
Grid GridOf(qreal ratio, QPointF phase) {
    return Near(ratio, 1) && Near(phase.x(), 0.5) && Near(phase.y(), 0.5) ? Grid::Design
                                                                          : Grid::Finer;
}

}  // namespace

int FirstDevicePixel(qreal ratio, int v) {
    return static_cast<int>(std::ceil(v * ratio - 0.5));
}

QPointF DevicePhase(qreal ratio, int x, int y) {
    return {FirstDevicePixel(ratio, x) + 0.5 - x * ratio,
            FirstDevicePixel(ratio, y) + 0.5 - y * ratio};
}

ScalablePicture::ScalablePicture(QImage design, Geometry geometry)
    : design_(std::move(design)), size_(design_.size()), geometry_(std::move(geometry)) {}

ScalablePicture::ScalablePicture(QSize size, DesignSource design, Geometry geometry)
    : designSource_(std::move(design)), size_(size), geometry_(std::move(geometry)) {}

ScalablePicture::ScalablePicture(QImage design, PictureId id)
    : ScalablePicture(std::move(design), GeometryOf(id, Grid::Finer)) {}

ScalablePicture::ScalablePicture(QImage design)
    : design_(design.convertToFormat(QImage::Format_RGB32)), size_(design_.size()) {
    // Each point takes the colour of the design's pixel it lies in.
    geometry_ = [image = design_](double x, double y) {
        return image.pixel(std::min(static_cast<int>(x), image.width() - 1),
                           std::min(static_cast<int>(y), image.height() - 1));
    };
}

QImage DrawPicture(PictureId id, qreal ratio, QPointF phase) {
    return Rasterise(LogicalSize(id), GeometryOf(id, GridOf(ratio, phase)), ratio, phase);
}

void ScalablePicture::Keep(qreal ratio, QPointF phase, QImage drawn) const {
    drawn_->push_back({ratio, phase, std::move(drawn)});
}

QImage ScalablePicture::On(qreal ratio, QPointF phase) const {
    if (GridOf(ratio, phase) == Grid::Design) return DesignImage();
    for (const Drawn& drawn : *drawn_) {
        if (Near(drawn.ratio, ratio) && Near(drawn.phase.x(), phase.x()) &&
            Near(drawn.phase.y(), phase.y())) {
            return drawn.image;
        }
    }
    drawn_->push_back({ratio, phase, Draw(ratio, phase)});
    return drawn_->back().image;
}

QImage ScalablePicture::Draw(qreal ratio, QPointF phase) const {
    return Rasterise(size_, geometry_, ratio, phase);
}

}  // namespace kelmora
