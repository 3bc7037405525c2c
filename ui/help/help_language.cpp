// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_language.h"

#include <QFileInfo>

#include "ui/help/help_file_locator.h"
#include "ui/help/help_viewer.h"
#include "ui/platform/game_language.h"

namespace kelmora {

QString LanguageHelpFileName(const QString& fileName, const QString& language) {
    if (language.isEmpty()) return fileName;
    const QString tag = QLatin1Char('_') + language;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) return fileName + tag;
    return fileName.left(dot) + tag + fileName.mid(dot);
}

QString LocateLanguageHelpFile(const QString& fileName, const QString& language,
                               const QStringList& dirs) {
    const QString languageFile = LanguageHelpFileName(fileName, language);
    if (languageFile != fileName) {
        const QString path = LocateHelpFile(languageFile, dirs);
        if (!path.isEmpty()) return path;
    }
    return LocateHelpFile(fileName, dirs);
}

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

QUrl HelpOnHelpPage() {
    return HelpOnHelpPage(GameLanguage());
}

}  // namespace kelmora
