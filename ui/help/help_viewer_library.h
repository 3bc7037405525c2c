// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <variant>

#include "ui/help/help_problem.h"
#include "ui/help/help_topic.h"
#include "ui/help/help_viewer_entry.h"

namespace kelmora {

// The folders where the help viewer's library is looked for, in this order: the program's own
// folder (where the build puts it), then the folder it is installed into, found from the
// program's folder as the install lays them out (<prefix>/games and <prefix>/lib/games/kelmora).
QStringList HelpViewerLibraryDirs();
// The same for a program in programDir.
QStringList HelpViewerLibraryDirs(const QString& programDir);

// The viewer's sink, made by the library's entry point, or why there is none.
using LoadedHelpViewer = std::variant<std::unique_ptr<HelpSink>, HelpProblem>;

// Loads the library from the first of the folders that holds it, where it stays for the rest of
// the program's run, and makes the viewer's sink with setup. When it is in none of the folders the
// problem is ViewerMissing; when it cannot be loaded or has no entry point, ViewerNotLoaded.
LoadedHelpViewer LoadHelpViewer(const QStringList& dirs, const HelpViewerSetup& setup);

}  // namespace kelmora
