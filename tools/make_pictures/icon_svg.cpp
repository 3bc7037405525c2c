#include "icon_svg.h"

#include <QColor>
#include <QString>

#include "icon_board.h"

namespace kelmora::make_pictures {

// The picture is 32 units wide, the size of the 32 x 32 icon: cells of 8 units and holes of
// radius 3 in the middle of each cell, leaving 1 unit of green around each hole (an eighth of the
// cell, as in the PNG icons).
QByteArray IconSvg() {
    constexpr int kCell = 8;
    constexpr int kRadius = 3;
    constexpr int kSize = kIconCells * kCell;
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                      "viewBox=\"0 0 %1 %1\">\n"
                      "  <rect width=\"%1\" height=\"%1\" fill=\"#00ff00\"/>\n")
                      .arg(kSize);
    for (int row = 0; row < kIconCells; ++row) {
        for (int column = 0; column < kIconCells; ++column) {
            const QString colour = QColor(IconCellColour(IconCell(row, column))).name();
            svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                       .arg(column * kCell + kCell / 2)
                       .arg(row * kCell + kCell / 2)
                       .arg(kRadius)
                       .arg(colour);
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace kelmora::make_pictures
