/*
 * Keeps drawings in a 32-bit image and copies the exposed part of it to the widget. Drawing
 * changes only the image and then calls update(), so the screen follows at a later paint event.
 * Resizing goes through FitImage, which keeps the image as large as the widget; opaque painting
 * relies on that.
 */
#include "picture_surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cstring>

namespace kelmora {

PictureSurface::PictureSurface(QColor backColor, QWidget* parent)
    : QWidget(parent), backColor_(backColor) {
    // The persistent image covers every pixel, so Qt need not erase anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(backColor_);
}

void PictureSurface::Cls() {
    image_.fill(backColor_);
    update();
}

void PictureSurface::PaintPicture(const QImage& picture, int x, int y) {
    const QRect target = QRect(QPoint(x, y), picture.size()) & image_.rect();
    if (target.isEmpty()) return;
    // A plain copy, pixel for pixel, of the part of the picture that lies on the surface.
    const QImage source = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    // With x = -5 the target starts at column 0, so copying starts at source column 5; with x = 3
    // it starts at source column 0.
    const int sourceLeft = target.left() - x;
    const auto rowBytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row - y));
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(row));
        std::memcpy(to + target.left(), from + sourceLeft, rowBytes);
    }
    update(target);
}

void PictureSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), image_, area);
}

void PictureSurface::SetSurfaceSize(QSize size) {
    resize(size);
    // Qt holds back a hidden widget's resize event until it is shown, so the image is fitted here;
    // the event then finds the size unchanged.
    FitImage(size);
}

void PictureSurface::resizeEvent(QResizeEvent* event) {
    FitImage(event->size());
}

void PictureSurface::FitImage(QSize size) {
    if (size == image_.size()) return;
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(backColor_);
    // An empty size gives a null image, which QPainter cannot paint on.
    if (!resized.isNull() && !image_.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
}

void PictureSurface::mouseMoveEvent(QMouseEvent* event) {
    if (inputEnabled_) emit pointerMoved(event->position().x());
}

void PictureSurface::mousePressEvent(QMouseEvent* event) {
    if (inputEnabled_) emit pointerPressed(event->position().x());
}

}  // namespace kelmora
