// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The help viewer as the program loads it: the program's own help sink, looking for the viewer's
// library and the help file where the build puts them beside the program. For test programs built
// with the help file (KELMORA_BUILT_HELP_FILE), which do not link the viewer's library and find
// its window with HelpViewerWindow().

#include <gtest/gtest.h>
#include <QFileInfo>
#include <memory>

#include "help_test_support.h"
#include "ui/help/loading_help_sink.h"

namespace kelmora {

// The folder the build puts the program, its help files and the viewer's library in.
inline QString BuiltProgramFolder() {
    return QFileInfo(QStringLiteral(KELMORA_BUILT_HELP_FILE)).absolutePath();
}

// The program's help sink over the built folder; any problem fails the test.
inline std::unique_ptr<LoadingHelpSink> BuiltHelpSink() {
    return std::make_unique<LoadingHelpSink>(
        QStringList{BuiltProgramFolder()}, QStringList{BuiltProgramFolder()},
        [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
}

}  // namespace kelmora
