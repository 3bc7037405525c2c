// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/game_language.h"

namespace kelmora {

namespace {

QString& CurrentLanguage() {
    static QString language;
    return language;
}

}  // namespace

const QStringList& TranslatedLanguages() {
    // KELMORA_LANGUAGES, set by the build, names the languages it made translations and help
    // files for, separated by spaces.
    static const QStringList languages =
        QStringLiteral(KELMORA_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    for (QString name : uiLanguages) {
        // "pt-BR", "pt_BR.UTF-8", "de_DE@euro": the language, then the territory.
        name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        const QString territory = name.section(QLatin1Char('_'), 1, 1).toUpper();
        if (language.isEmpty()) continue;
        if (language == QLatin1String("en") || language == QLatin1String("c") ||
            language == QLatin1String("posix")) {
            return QString();
        }
        // Of Portuguese the game speaks Brazil's only.
        if (language == QLatin1String("pt")) {
            if (territory == QLatin1String("BR")) return QStringLiteral("pt_BR");
            continue;
        }
        if (TranslatedLanguages().contains(language)) return language;
    }
    return QString();
}

QString GameLanguage() {
    return CurrentLanguage();
}

void SetGameLanguage(const QString& language) {
    CurrentLanguage() = language;
}

}  // namespace kelmora
