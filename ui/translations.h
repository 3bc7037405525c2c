// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kelmora {

// Makes the program speak the desktop's language (ChooseLanguage of the system locale's
// user-interface languages), English where the game has no translation. Called once, after the
// application object is made and before any window is.
void UseDesktopLanguage();

// Makes the program speak language (a code of TranslatedLanguages(), or "" for English): the
// game's own texts from its bundled translation, Qt's own texts (standard buttons, context menus)
// from Qt's translations where they are installed. False, and English, where the game's
// translation of language is not bundled.
bool UseLanguage(const QString& language);

}  // namespace kelmora
