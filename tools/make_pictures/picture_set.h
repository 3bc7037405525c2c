#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace kelmora::make_pictures {

struct NamedPicture {
    QString fileName;  // e.g. "symbol_human.png"
    QImage image;      // QImage::Format_RGB32
};

// Every picture of the game, drawn pixel by pixel from the disc shapes.
std::vector<NamedPicture> MakePictures();

}  // namespace kelmora::make_pictures
