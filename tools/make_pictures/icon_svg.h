#pragma once

#include <QByteArray>

namespace kelmora::make_pictures {

// The window's icon as a scalable SVG picture: the same board as the PNG icons from 32 x 32 up,
// with exact circles for the holes.
QByteArray IconSvg();

}  // namespace kelmora::make_pictures
