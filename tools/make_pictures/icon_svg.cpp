// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_svg.h"

#include <QColor>
#include <QString>

#include "ui/drawing/icon_geometry.h"

namespace kelmora::make_pictures {

// The picture is 32 units wide and laid out as the 32 x 32 icon: cells of 8 units, each with a
// hole of radius 3 in its middle, leaving 1 unit of green around the hole.
QByteArray IconSvg() {
    constexpr int kSize = 32;
    const IconLayout layout = IconLayoutFor(kSize);
    const double radius = layout.diameter / 2.0;
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                      "viewBox=\"0 0 %1 %1\">\n"
                      "  <rect width=\"%1\" height=\"%1\" fill=\"#00ff00\"/>\n")
                      .arg(kSize);
    for (int row = 0; row < layout.cells; ++row) {
        for (int column = 0; column < layout.cells; ++column) {
            const QString colour = QColor(IconCellColour(row, column)).name();
            svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                       .arg(layout.origin + column * layout.cell + layout.inset + radius)
                       .arg(layout.origin + row * layout.cell + layout.inset + radius)
                       .arg(radius)
                       .arg(colour);
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace kelmora::make_pictures
