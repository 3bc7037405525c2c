// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include "ui/help/help_problem.h"
#include "ui/help/help_topic.h"

namespace kelmora {

// The help viewer, with Qt Help and Qt Sql under it, is a library of its own, which the program
// loads on the first help request (LoadingHelpSink): until the player asks for help none of it is
// in the program's memory. The library has one entry point, which makes the sink that shows the
// help; of the program it reads only what it is handed here, since whatever the program keeps in
// its own variables (the game's language among them) the library would have a separate copy of.

// The library's file name.
inline constexpr char kHelpViewerLibraryName[] = "kelmora-help-viewer.so";

// What the viewer's sink is made with.
struct HelpViewerSetup {
    QStringList helpSearchDirs;     // where the help file is looked for, in this order
    QString language;               // the language the game speaks (English: "")
    ProblemReporter reportProblem;  // what tells the player of a problem with the help
};

// The entry point: its name in the library, and its type. It returns a new sink, which the caller
// owns.
inline constexpr char kMakeHelpViewerSinkName[] = "kelmora_make_help_viewer_sink";
using MakeHelpViewerSink = HelpSink* (*)(const HelpViewerSetup& setup);

}  // namespace kelmora
