// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_language.h"

#include "ui/help/help_file_locator.h"

namespace kelmora {

QString LanguageHelpFileName(const QString& fileName, const QString& language) {
    if (language.isEmpty()) return fileName;
    const QString tag = QLatin1Char('_') + language;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Covers no dot (-1) and a leading dot (0), where nothing would stand before the tag: ".hlp"
    // with "de" becomes ".hlp_de".
    if (dot <= 0) return fileName + tag;
    return fileName.left(dot) + tag + fileName.mid(dot);
}

QString LocateLanguageHelpFile(const QString& fileName, const QString& language,
                               const QStringList& dirs) {
    const QString languageFile = LanguageHelpFileName(fileName, language);
    // Equal names mean no language was given, and one search is enough. Otherwise language
    // outranks folder order: a translated file in the last folder wins over fileName in the first.
    if (languageFile != fileName) {
        const QString path = LocateHelpFile(languageFile, dirs);
        if (!path.isEmpty()) return path;
    }
    return LocateHelpFile(fileName, dirs);
}

}  // namespace kelmora
