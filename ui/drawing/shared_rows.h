// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <cstddef>
#include <vector>

namespace kelmora {

// Pictures of one size kept by their rows, each different row once for all of them. The animation
// frames of a player are 36 pictures of 61 rows, of which only 55 rows differ (a row of a hole with
// the disc over it, or without, and the board face between the holes): kept whole, with one byte a
// pixel, the 72 frames took 123 KB; their rows take 22 KB.
class SharedRows {
  public:
    // Room is made at once for the given number of pictures.
    SharedRows(QSize size, int pictures);

    // Keeps a picture of the size (QImage::Format_RGB32); its number, counting from 0.
    int Add(const QImage& picture);
    // Picture n as it was added, put together from its rows (QImage::Format_RGB32).
    QImage Picture(int n) const;

  private:
    const QRgb* Row(std::size_t i) const { return rows_.data() + i * width_; }

    QSize size_;
    std::size_t width_;
    std::vector<QRgb> rows_;           // the different rows, one after the other
    std::vector<std::size_t> hashOf_;  // the hash of each, which finds a row again quickly
    // Picture by picture, top to bottom, the number of each row (at most 65 536 different ones).
    std::vector<quint16> rowsOf_;
};

}  // namespace kelmora
