// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "ui/platform/game_language.h"

namespace kelmora {

namespace {

// The translators installed now, the game's first.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void RemoveAll() {
    for (auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    SetGameLanguage(QString());
}

bool Install(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) return false;
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
    return true;
}

}  // namespace

void UseDesktopLanguage() {
    UseLanguage(ChooseLanguage(QLocale::system().uiLanguages()));
}

bool UseLanguage(const QString& language) {
    RemoveAll();
    if (language.isEmpty()) return true;
    // The game's translations are bundled under :/i18n as kelmora_<language>.qm.
    if (!Install(QStringLiteral("kelmora_") + language, QStringLiteral(":/i18n"))) return false;
    // Qt's own, from Debian's qt6-translations-l10n; without them Qt's few texts stay English.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    Install(QStringLiteral("qtbase_") + language, qtFolder);
    Install(QStringLiteral("qt_help_") + language, qtFolder);
    SetGameLanguage(language);
    return true;
}

}  // namespace kelmora
