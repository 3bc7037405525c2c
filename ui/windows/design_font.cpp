// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/design_font.h"

#include <QFontDatabase>

namespace kelmora {

QFont DesignFont(double pointSize, bool bold, bool underline) {
    static const QString kFamily = QStringLiteral("MS Sans Serif");
    QFont font = QFontDatabase::hasFamily(kFamily)
                     ? QFont(kFamily)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace kelmora
