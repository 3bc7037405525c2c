// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace kelmora::make_pictures {

struct NamedPicture {
    QString fileName;  // e.g. "symbol_human.png"
    QImage image;      // QImage::Format_RGB32
};

// Every picture of the game, drawn from the geometry the program draws with, each pixel the colour
// at its centre.
std::vector<NamedPicture> MakePictures();

}  // namespace kelmora::make_pictures
