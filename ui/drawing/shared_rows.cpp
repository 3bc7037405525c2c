// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/shared_rows.h"

#include <QHashFunctions>
#include <cstring>

namespace kelmora {

// Add looks up each row of a picture among those stored and records its index, and Picture copies
// the rows back in that recorded order.
SharedRows::SharedRows(QSize size, int pictures)
    : size_(size), width_(static_cast<std::size_t>(size.width())) {
    rowsOf_.reserve(static_cast<std::size_t>(pictures) * static_cast<std::size_t>(size.height()));
}

int SharedRows::Add(const QImage& picture) {
    const std::size_t bytes = width_ * sizeof(QRgb);
    for (int y = 0; y < size_.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const std::size_t hash = qHashBits(row, bytes);
        std::size_t i = 0;
        // Equal hashes do not prove equal rows, so the bytes decide; without a match, i ends as
        // the index the new row will get.
        while (i < hashOf_.size() && (hashOf_[i] != hash || std::memcmp(Row(i), row, bytes) != 0)) {
            ++i;
        }
        if (i == hashOf_.size()) {
            // The row and its hash are appended together, since one index serves both vectors.
            rows_.insert(rows_.end(), row, row + width_);
            hashOf_.push_back(hash);
        }
        rowsOf_.push_back(static_cast<quint16>(i));
    }
    // With 61 rows a picture, the second Add leaves 122 entries, and 122 / 61 - 1 gives number 1.
    return static_cast<int>(rowsOf_.size() / static_cast<std::size_t>(size_.height())) - 1;
}

QImage SharedRows::Picture(int n) const {
    QImage picture(size_, QImage::Format_RGB32);
    const std::size_t first =
        static_cast<std::size_t>(n) * static_cast<std::size_t>(size_.height());
    for (int y = 0; y < size_.height(); ++y) {
        std::memcpy(picture.scanLine(y), Row(rowsOf_[first + static_cast<std::size_t>(y)]),
                    width_ * sizeof(QRgb));
    }
    return picture;
}

}  // namespace kelmora
