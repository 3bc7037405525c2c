// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/icon_engine.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "ui/drawing/icon_geometry.h"

namespace kelmora {

namespace {

// The icon is square: within a rectangle, as wide as its shorter side.
int SquareSide(const QSize& size) {
    // A default QSize is -1 x -1; the clamp makes that 0, which pixmap() answers with a null
    // pixmap.
    return std::max(0, std::min(size.width(), size.height()));
}

}  // namespace

IconEngine::IconEngine(std::map<int, QPixmap> pixmaps) : pixmaps_(std::move(pixmaps)) {}

void IconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal ratio = painter->device()->devicePixelRatioF();
    // A 16 x 16 rectangle at ratio 1.5 asks for 24 pixels, and setting the ratio on the result
    // makes them cover 16 logical units. The local copy takes the ratio, so the entry kept in
    // pixmaps_ is unchanged.
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), drawn);
}

QSize IconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = SquareSide(size);
    return {side, side};
}

QPixmap IconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = SquareSide(size);
    if (side == 0) return {};
    // The shorter side alone is the key, so 40 x 24 and 24 x 24 share one entry.
    const auto kept = pixmaps_.find(side);
    if (kept != pixmaps_.end()) return kept->second;
    const QPixmap drawn = QPixmap::fromImage(DrawIcon(side));
    pixmaps_.emplace(side, drawn);
    return drawn;
}

QList<QSize> IconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const int size : kIconSizes) sizes.append({size, size});
    return sizes;
}

QString IconEngine::key() const {
    return QStringLiteral("kelmora-icon");
}

QIconEngine* IconEngine::clone() const {
    // The caller owns the new engine, which starts with the pixmaps kept so far; later ones are
    // kept by each engine separately.
    return new IconEngine(pixmaps_);
}

}  // namespace kelmora
