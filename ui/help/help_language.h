// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace kelmora {

// The help in the language the game speaks: its own help file where it has one, else the English
// one.

// The name of the help file fileName in a language: "_<language>" before its extension
// ("Kelmora.hlp", "pt_BR": "Kelmora_pt_BR.hlp"); fileName itself for English ("").
QString LanguageHelpFileName(const QString& fileName, const QString& language);

// The path of the language's help file in the folders, else that of fileName itself; "" when
// neither is there. Each is looked for as LocateHelpFile does.
QString LocateLanguageHelpFile(const QString& fileName, const QString& language,
                               const QStringList& dirs);

}  // namespace kelmora
