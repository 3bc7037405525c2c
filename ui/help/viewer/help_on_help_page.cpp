// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/viewer/help_on_help_page.h"

#include <QFileInfo>

#include "ui/help/viewer/help_viewer.h"

namespace kelmora {

QUrl HelpOnHelpPage(const QString& language) {
    // The translations lie under :/help_viewer/<language>/, beside the English page.
    if (language.isEmpty()) return HelpViewer::kHelpOnHelpPage;
    const QString path = QStringLiteral("/help_viewer/%1/how_to_use_help.html").arg(language);
    if (!QFileInfo::exists(QLatin1Char(':') + path)) return HelpViewer::kHelpOnHelpPage;
    QUrl page;
    page.setScheme(QStringLiteral("qrc"));
    page.setPath(path);
    return page;
}

}  // namespace kelmora
