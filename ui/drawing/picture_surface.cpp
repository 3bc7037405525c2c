// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/picture_surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelmora {

namespace {

// The rows of the persistent image copied to the screen at a time.
constexpr int kStripRows = 8;

// An empty persistent image of a logical size at a ratio, every device pixel the surface covers in
// the back colour: one byte a pixel with a table of the colours met so far, the back colour first.
QImage NewImage(QSize logical, qreal ratio, QRgb back) {
    QImage image(static_cast<int>(std::ceil(logical.width() * ratio)),
                 static_cast<int>(std::ceil(logical.height() * ratio)), QImage::Format_Indexed8);
    image.setColorTable({back});
    image.setDevicePixelRatio(ratio);
    image.fill(0u);
    return image;
}

bool Indexed(const QImage& image) {
    return image.format() == QImage::Format_Indexed8;
}

// The image's entry for the colour, added to its table if it is not there yet; -1 when the table
// is full.
int TableEntry(QImage& image, QRgb colour) {
    const QList<QRgb> table = image.colorTable();
    const auto found = std::find(table.begin(), table.end(), colour);
    if (found != table.end()) return static_cast<int>(found - table.begin());
    if (table.size() == 256) return -1;
    image.setColor(static_cast<int>(table.size()), colour);
    return static_cast<int>(table.size());
}

// Each device pixel of the image to takes the colour of the pixel of from that its centre lies in.
template <typename Pixel>
void Resample(const QImage& from, qreal fromRatio, QImage& to, qreal toRatio) {
    for (int j = 0; j < to.height(); ++j) {
        const int v =
            std::min(static_cast<int>((j + 0.5) / toRatio * fromRatio), from.height() - 1);
        const auto* source = reinterpret_cast<const Pixel*>(from.constScanLine(v));
        auto* target = reinterpret_cast<Pixel*>(to.scanLine(j));
        for (int i = 0; i < to.width(); ++i) {
            target[i] = source[std::min(static_cast<int>((i + 0.5) / toRatio * fromRatio),
                                        from.width() - 1)];
        }
    }
}

}  // namespace

PictureSurface::PictureSurface(QColor backColor, QWidget* parent)
    : QWidget(parent), backColor_(backColor.rgb()), ratio_(devicePixelRatioF()) {
    // The persistent image covers every pixel, so Qt need not erase anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    logicalSize_ = size();
    image_ = NewImage(logicalSize_, ratio_, backColor_);
}

QImage PictureSurface::Image() const {
    return image_.convertToFormat(QImage::Format_RGB32);
}

void PictureSurface::Cls() {
    FollowScreenRatio();
    image_ = NewImage(logicalSize_, ratio_, backColor_);
    update();
}

void PictureSurface::PaintPicture(const ScalablePicture& picture, int x, int y) {
    FollowScreenRatio();
    // The device pixels whose centres lie in the picture's logical rectangle, and the picture as
    // drawn for them (see ScalablePicture). At ratio 1 that is the design image at (x, y).
    const int left = FirstDevicePixel(ratio_, x);
    const int top = FirstDevicePixel(ratio_, y);
    const QImage& drawn = picture.On(ratio_, DevicePhase(ratio_, x, y));
    // The picture, one byte a pixel with the persistent image's table where that can hold all its
    // colours, else the persistent image goes over to four bytes a pixel, as the picture is.
    const QImage source =
        Indexed(image_) ? InSurfaceColours(drawn) : drawn.convertToFormat(QImage::Format_RGB32);
    if (source.format() != image_.format()) image_ = image_.convertToFormat(source.format());

    // A plain copy, pixel for pixel, of the part of the picture that lies on the surface.
    const QRect target = QRect(QPoint(left, top), source.size()) & image_.rect();
    if (target.isEmpty()) return;
    const int bytes = image_.depth() / 8;
    const auto rowBytes = static_cast<std::size_t>(target.width() * bytes);
    for (int row = target.top(); row <= target.bottom(); ++row) {
        std::memcpy(image_.scanLine(row) + target.left() * bytes,
                    source.constScanLine(row - top) + (target.left() - left) * bytes, rowBytes);
    }
    update(QRect(QPoint(x, y), picture.Size()));
}

QImage PictureSurface::InSurfaceColours(const QImage& drawn) {
    QImage indexed(drawn.size(), QImage::Format_Indexed8);
    // The entries of the picture's colours in the persistent image's table, the last one kept:
    // neighbouring pixels mostly share their colour.
    QRgb last = image_.color(0);
    int entry = 0;
    for (int j = 0; j < drawn.height(); ++j) {
        uchar* row = indexed.scanLine(j);
        for (int i = 0; i < drawn.width(); ++i) {
            const QRgb colour = drawn.pixel(i, j);
            if (colour != last) {
                entry = TableEntry(image_, colour);
                if (entry < 0) return drawn.convertToFormat(QImage::Format_RGB32);
                last = colour;
            }
            row[i] = static_cast<uchar>(entry);
        }
    }
    return indexed;
}

void PictureSurface::paintEvent(QPaintEvent* event) {
    FollowScreenRatio();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (ratio_ == 1) {
        // A strip of rows at a time, each in the screen's four bytes a pixel: a plain copy, where
        // Qt would draw the one-byte image through its general path and its helper threads.
        const QRect area = event->rect() & image_.rect();
        for (int top = area.top(); top <= area.bottom(); top += kStripRows) {
            const QRect strip(area.left(), top, area.width(),
                              std::min(kStripRows, area.bottom() + 1 - top));
            painter.drawImage(strip.topLeft(),
                              image_.copy(strip).convertToFormat(QImage::Format_RGB32));
        }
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
    const qreal ratio = devicePixelRatioF();
    QImage resized = NewImage(size, ratio, backColor_);
    if (!resized.isNull() && !image_.isNull()) {
        // What fits of the old image, device pixel for device pixel from the top left.
        resized = resized.convertToFormat(image_.format());
        if (Indexed(image_)) resized.setColorTable(image_.colorTable());
        const int bytes = image_.depth() / 8;
        const auto rowBytes =
            static_cast<std::size_t>(std::min(resized.width(), image_.width()) * bytes);
        for (int row = 0; row < std::min(resized.height(), image_.height()); ++row) {
            std::memcpy(resized.scanLine(row), image_.constScanLine(row), rowBytes);
        }
    }
    ratio_ = ratio;
    logicalSize_ = size;
    image_ = std::move(resized);
}

void PictureSurface::FollowScreenRatio() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == ratio_) return;
    QImage taken = NewImage(logicalSize_, ratio, backColor_).convertToFormat(image_.format());
    if (Indexed(image_)) {
        taken.setColorTable(image_.colorTable());
        Resample<uchar>(image_, ratio_, taken, ratio);
    } else {
        Resample<QRgb>(image_, ratio_, taken, ratio);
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
