// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace kelmora {

// The languages the game speaks besides English, by the codes its translation files and help
// files are named with ("kelmora_de.qm", "Kelmora_pt_BR.hlp").
const QStringList& TranslatedLanguages();

// The language the game speaks for a desktop whose user-interface languages are uiLanguages, in
// order of preference (QLocale::uiLanguages: from LANGUAGE, LC_ALL, LC_MESSAGES or LANG): the
// first of them that is English, C or one of TranslatedLanguages() decides. English is "".
QString ChooseLanguage(const QStringList& uiLanguages);

// The language the program speaks, set once at start-up (English, "", until then).
QString GameLanguage();
void SetGameLanguage(const QString& language);

}  // namespace kelmora
