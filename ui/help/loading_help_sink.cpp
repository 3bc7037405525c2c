// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/loading_help_sink.h"

#include "ui/platform/game_language.h"

namespace kelmora {

LoadingHelpSink::LoadingHelpSink(QStringList libraryDirs, QStringList helpSearchDirs,
                                 ProblemReporter reportProblem)
    : libraryDirs_(std::move(libraryDirs)),
      helpSearchDirs_(std::move(helpSearchDirs)),
      reportProblem_(std::move(reportProblem)) {}

// Deletes the viewer's sink, whose code is still there to run because LoadHelpViewer keeps the
// library from being unloaded.
LoadingHelpSink::~LoadingHelpSink() = default;

void LoadingHelpSink::Show(HelpTopic topic) {
    if (!loaded_) {
        // The language is read at this moment and goes into the setup; once loaded_ is set, later
        // requests do not read it again.
        LoadedHelpViewer loaded =
            LoadHelpViewer(libraryDirs_, {helpSearchDirs_, GameLanguage(), reportProblem_});
        if (auto* problem = std::get_if<HelpProblem>(&loaded)) {
            reportProblem_(HelpProblemText(QString::fromLatin1(kHelpViewerLibraryName), *problem));
            return;
        }
        loaded_ = std::move(std::get<std::unique_ptr<HelpSink>>(loaded));
    }
    loaded_->Show(topic);
}

// Before a first successful load this does nothing, and it does not load the library.
void LoadingHelpSink::Close() {
    if (loaded_) loaded_->Close();
}

}  // namespace kelmora
