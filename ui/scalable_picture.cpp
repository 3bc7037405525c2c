/*
 * Draws a picture for a given device pixel ratio by taking its colour at the centre of each device
 * pixel. On() returns the design image itself at ratio 1 with a phase of one half; otherwise it
 * looks for a kept drawing of the same ratio and phase before Draw() makes a new one. Colours come
 * from the geometry function where there is one, else from the design's own pixels.
 */
#include "scalable_picture.h"

#include <cmath>

namespace kelmora {

namespace {

bool Near(qreal a, qreal b) {
    return std::abs(a - b) < 1e-9;
}

// The number of device pixels whose centres (i + phase) / ratio lie below the logical length.
int DevicePixels(int logical, qreal ratio, qreal phase) {
    // Three logical pixels at ratio 1.5 and phase 0.5 give 4; the small term keeps a rounding
    // error from adding a pixel whose centre lies on the far edge.
    return static_cast<int>(std::ceil(logical * ratio - phase - 1e-9));
}

}  // namespace

int FirstDevicePixel(qreal ratio, int v) {
    return static_cast<int>(std::ceil(v * ratio - 0.5));
}

QPointF DevicePhase(qreal ratio, int x, int y) {
    // At ratio 1.25, x = 1 lies at 1.25; the first centre not before it is 1.5, so the phase is
    // 0.25.
    return {FirstDevicePixel(ratio, x) + 0.5 - x * ratio,
            FirstDevicePixel(ratio, y) + 0.5 - y * ratio};
}

ScalablePicture::ScalablePicture(QImage design, Geometry geometry)
    : design_(std::move(design)), geometry_(std::move(geometry)) {}

ScalablePicture::ScalablePicture(QImage design, PictureId id)
    : ScalablePicture(std::move(design), [id](double x, double y) { return ColourAt(id, x, y); }) {}

ScalablePicture::ScalablePicture(QImage design) : design_(std::move(design)) {}

const QImage& ScalablePicture::On(qreal ratio, QPointF phase) const {
    if (Near(ratio, 1) && Near(phase.x(), 0.5) && Near(phase.y(), 0.5)) return design_;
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
    const int width = DevicePixels(design_.width(), ratio, phase.x());
    const int height = DevicePixels(design_.height(), ratio, phase.y());
    QImage image(width, height, QImage::Format_RGB32);
    const QImage design = design_.convertToFormat(QImage::Format_RGB32);
    for (int j = 0; j < height; ++j) {
        const double y = (j + phase.y()) / ratio;
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < width; ++i) {
            const double x = (i + phase.x()) / ratio;
            if (geometry_) {
                row[i] = geometry_(x, y);
            } else {
                const int u = std::min(static_cast<int>(x), design.width() - 1);
                const int v = std::min(static_cast<int>(y), design.height() - 1);
                row[i] = design.pixel(u, v);
            }
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace kelmora
