// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/compact_image.h"

#include <QList>
#include <algorithm>

namespace kelmora {

namespace {

constexpr qsizetype kMaxColours = 256;

}  // namespace

QImage CompactImage(QImage picture) {
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            // The game's pictures have a handful of colours, so a look along the table is quick.
            auto found = std::find(colours.cbegin(), colours.cend(), from[x]);
            if (found == colours.cend()) {
                if (colours.size() == kMaxColours) return picture;
                colours.append(from[x]);
                found = colours.cend() - 1;
            }
            to[x] = static_cast<uchar>(found - colours.cbegin());
        }
    }
    indexed.setColorTable(colours);
    indexed.setDevicePixelRatio(picture.devicePixelRatio());
    return indexed;
}

}  // namespace kelmora
