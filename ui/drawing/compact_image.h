// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace kelmora {

// The same pixels in a quarter of the memory where the picture has at most 256 colours: a
// QImage::Format_Indexed8 image whose colour table holds exactly the picture's colours. A picture
// of more colours comes back as it is. The picture is QImage::Format_RGB32.
QImage CompactImage(QImage picture);

}  // namespace kelmora
