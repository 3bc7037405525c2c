// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/design_font.h"

#include <QFontDatabase>

namespace kelmora {

QFont DesignFont(double pointSize, bool bold, bool underline) {
    static const QString kFamily = QStringLiteral("MS Sans Serif");
    // The generic family, which fontconfig resolves to the desktop's sans-serif font; not the
    // font of Qt's desktop theme, which differs by platform on one desktop (GNOME's theme gives
    // its own interface font natively on Wayland, read from GNOME's settings, and GTK's default
    // through X11 without a settings daemon), and whose family may be taller or lack the weight.
    static const QString kStandIn = QStringLiteral("Sans Serif");
    // Asked once: each question has fontconfig resolve the name anew, about a millisecond.
    static const QString family = QFontDatabase::hasFamily(kFamily) ? kFamily : kStandIn;
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace kelmora
