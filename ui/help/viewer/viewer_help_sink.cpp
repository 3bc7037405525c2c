// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/viewer/viewer_help_sink.h"

#include <QCoreApplication>

#include "ui/help/help_file_locator.h"
#include "ui/help/help_language.h"
#include "ui/help/viewer/help_viewer.h"

namespace kelmora {

namespace {

// The help context number of the options dialog: its page is the one whose keyword identifier is
// "context-2".
constexpr int kOptionsHelpContext = 2;

}  // namespace

ViewerHelpSink::ViewerHelpSink(QStringList searchDirs, QString language,
                               ProblemReporter reportProblem)
    : searchDirs_(std::move(searchDirs)),
      language_(std::move(language)),
      reportProblem_(std::move(reportProblem)) {}

ViewerHelpSink::~ViewerHelpSink() = default;

void ViewerHelpSink::Show(HelpTopic topic) {
    if (const std::optional<HelpProblem> problem = OpenViewer()) {
        reportProblem_(HelpProblemText(QString::fromLatin1(kHelpFileName), *problem));
        return;
    }
    switch (topic) {
        case HelpTopic::HowToUseHelp:
            viewer_->ShowHelpOnHelp();
            break;
        case HelpTopic::Contents:
            viewer_->ShowContents();
            break;
        case HelpTopic::Index:
            viewer_->ShowKeyword(QString());
            break;
        case HelpTopic::HowToPlay:
            //: The keyword of the page "How to play" in the index of this language's help file.
            viewer_->ShowKeyword(QCoreApplication::translate("HelpTopic", "How to play"));
            break;
        case HelpTopic::OptionsDialog:
            viewer_->ShowContext(kOptionsHelpContext);
            break;
    }
    viewer_->Present();
}

void ViewerHelpSink::Close() {
    if (viewer_) viewer_->close();
}

std::optional<HelpProblem> ViewerHelpSink::OpenViewer() {
    if (viewer_) return std::nullopt;
    // The help file of the game's language where it has one; "Kelmora.hlp" is the one a missing
    // file is reported by.
    const QString path =
        LocateLanguageHelpFile(QString::fromLatin1(kHelpFileName), language_, searchDirs_);
    if (path.isEmpty()) return HelpProblem{HelpFailure::FileMissing, searchDirs_};
    HelpViewer::OpenResult opened = HelpViewer::Open(path, language_, reportProblem_);
    if (auto* problem = std::get_if<HelpProblem>(&opened)) return *problem;
    viewer_ = std::move(std::get<std::unique_ptr<HelpViewer>>(opened));
    return std::nullopt;
}

}  // namespace kelmora
