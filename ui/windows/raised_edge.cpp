// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/raised_edge.h"

#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <cmath>

namespace kelmora {

namespace {

// The first device pixel of the logical pixel k.
int DevicePixel(int k, double ratio) {
    return static_cast<int>(std::lround(k * ratio));
}

// Fills the device pixels of the logical pixels in the rectangle. The painter counts in logical
// pixels: the rectangle handed to it has its corners on device pixel boundaries.
void FillLogical(QPainter& painter, const QRect& logical, const QColor& colour, double ratio) {
    const int left = DevicePixel(logical.left(), ratio);
    const int top = DevicePixel(logical.top(), ratio);
    const int right = DevicePixel(logical.left() + logical.width(), ratio);
    const int bottom = DevicePixel(logical.top() + logical.height(), ratio);
    painter.fillRect(
        QRectF(left / ratio, top / ratio, (right - left) / ratio, (bottom - top) / ratio), colour);
}

}  // namespace

void DrawRaisedEdge(QPainter& painter, const QSize& size, const QPalette& palette, double ratio) {
    const int w = size.width();
    const int h = size.height();
    if (w < 4 || h < 4) return;
    const struct {
        QRect line;
        QPalette::ColorRole role;
    } lines[] = {
        {{0, 0, w - 1, 1}, QPalette::Light},    {{0, 0, 1, h - 1}, QPalette::Light},
        {{0, h - 1, w, 1}, QPalette::Shadow},   {{w - 1, 0, 1, h}, QPalette::Shadow},
        {{1, 1, w - 3, 1}, QPalette::Midlight}, {{1, 1, 1, h - 3}, QPalette::Midlight},
        {{1, h - 2, w - 2, 1}, QPalette::Dark}, {{w - 2, 1, 1, h - 2}, QPalette::Dark},
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& line : lines) FillLogical(painter, line.line, palette.color(line.role), ratio);
    painter.restore();
}

}  // namespace kelmora
