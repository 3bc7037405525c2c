// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <vector>

namespace kelmora {

// Pictures of one size kept by their rows, each different row once for all of them. The animation
// frames of a player are 36 pictures of 61 rows, of which only a few dozen differ (a row of a hole
// with the disc over it, or without, and the board face between the holes): kept whole they took
// 120 KB, kept so a few.
class SharedRows {
  public:
    // Room is made at once for the given number of pictures.
    SharedRows(QSize size, int pictures);

    // Keeps a picture of the size (QImage::Format_RGB32); its number, counting from 0.
    int Add(const QImage& picture);
    // Picture n as it was added, put together from its rows (QImage::Format_RGB32).
    QImage Picture(int n) const;

  private:
    QSize size_;
    QList<QByteArray> rows_;             // the different rows, each as its pixels' bytes
    QHash<QByteArray, quint16> number_;  // each of them by its bytes: its place in rows_
    // Picture by picture, top to bottom, the number of each row (at most 65 536 different ones).
    std::vector<quint16> rowsOf_;
};

}  // namespace kelmora
