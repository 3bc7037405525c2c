// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace kelmora::make_pictures {

// The window's icon as a scalable SVG picture: the board of the 32 x 32 icon, with exact circles
// for the holes.
QByteArray IconSvg();

}  // namespace kelmora::make_pictures
