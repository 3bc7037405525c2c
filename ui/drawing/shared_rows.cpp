// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawing/shared_rows.h"

#include <cstring>

namespace kelmora {

SharedRows::SharedRows(QSize size, int pictures) : size_(size) {
    rowsOf_.reserve(static_cast<std::size_t>(pictures) * static_cast<std::size_t>(size.height()));
}

int SharedRows::Add(const QImage& picture) {
    const qsizetype rowBytes = size_.width() * qsizetype{sizeof(QRgb)};
    for (int y = 0; y < size_.height(); ++y) {
        const QByteArray row(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes);
        auto found = number_.constFind(row);
        if (found == number_.constEnd()) {
            found = number_.insert(row, static_cast<quint16>(rows_.size()));
            rows_.append(row);
        }
        rowsOf_.push_back(*found);
    }
    return static_cast<int>(rowsOf_.size() / static_cast<std::size_t>(size_.height())) - 1;
}

QImage SharedRows::Picture(int n) const {
    QImage picture(size_, QImage::Format_RGB32);
    const auto first = static_cast<std::size_t>(n) * static_cast<std::size_t>(size_.height());
    for (int y = 0; y < size_.height(); ++y) {
        const QByteArray& row = rows_[rowsOf_[first + static_cast<std::size_t>(y)]];
        std::memcpy(picture.scanLine(y), row.constData(), static_cast<std::size_t>(row.size()));
    }
    return picture;
}

}  // namespace kelmora
