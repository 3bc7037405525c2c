// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace kelmora {

// The program's help file, named without a directory.
inline constexpr char kHelpFileName[] = "Kelmora.hlp";

// The places where the help file is looked for, in this order: the program's own folder, then
// the folder the help file is installed into, found from the program's folder as the install
// lays them out (<prefix>/games and <prefix>/share/games/kelmora).
QStringList HelpSearchDirs();
// The same for a program in programDir.
QStringList HelpSearchDirs(const QString& programDir);

// Whether a name is a bare file name: no directory part, not "." or "..". Only bare names are
// looked up, so a request can never reach a file outside the search folders.
bool IsBareFileName(const QString& name);

// The path of the first readable file of that name in the folders, or "" when there is none
// (or the name is not bare).
QString LocateHelpFile(const QString& fileName, const QStringList& dirs);

// The collection that goes with a help file, which the help viewer opens: beside it, of the same
// name with the extension ".qhc" ("Kelmora_de.hlp": "Kelmora_de.qhc").
QString HelpCollectionFile(const QString& helpFilePath);

// The message shown when the help file cannot be opened: it names the file and every folder
// searched.
QString HelpFileProblemText(const QString& fileName, const QStringList& dirs);

}  // namespace kelmora
