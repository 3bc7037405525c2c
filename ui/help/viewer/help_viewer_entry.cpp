// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The library's entry point, found by name by the program that loads it.

#include <QtGlobal>
#include <type_traits>

#include "ui/help/help_viewer_entry.h"
#include "ui/help/viewer/viewer_help_sink.h"

extern "C" Q_DECL_EXPORT kelmora::HelpSink* kelmora_make_help_viewer_sink(
    const kelmora::HelpViewerSetup& setup) {
    return new kelmora::ViewerHelpSink(setup.helpSearchDirs, setup.language, setup.reportProblem);
}

static_assert(
    std::is_same_v<decltype(&kelmora_make_help_viewer_sink), kelmora::MakeHelpViewerSink>);
