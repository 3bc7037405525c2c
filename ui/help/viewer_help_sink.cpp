// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/viewer_help_sink.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include "ui/help/help_language.h"
#include "ui/help/help_viewer.h"
#include "ui/platform/game_language.h"

namespace kelmora {

ViewerHelpSink::ViewerHelpSink(QStringList searchDirs, ProblemReporter reportProblem)
    : searchDirs_(std::move(searchDirs)), reportProblem_(std::move(reportProblem)) {}

ViewerHelpSink::~ViewerHelpSink() = default;

void ViewerHelpSink::Show(const HelpRequest& request) {
    if (const std::optional<HelpProblem> problem = OpenViewer(request.File)) {
        reportProblem_(HelpProblemText(request.File, *problem));
        return;
    }
    switch (request.Command) {
        case kHelpContext:
            viewer_->ShowContext(request.Context);
            break;
        case kHelpContents:
            viewer_->ShowContents();
            break;
        case kHelpHelpOnHelp:
            viewer_->ShowHelpOnHelp();
            break;
        case kHelpKey:
            viewer_->ShowKeyword(request.Key);
            break;
        default:
            return;  // not a command of this program: nothing to show
    }
    viewer_->Present();
}

void ViewerHelpSink::ShowProblemBox(const QString& message) {
    QMessageBox::warning(QApplication::activeWindow(),
                         QCoreApplication::translate("ViewerHelpSink", "Kelmora"), message);
}

std::optional<HelpProblem> ViewerHelpSink::OpenViewer(const QString& fileName) {
    if (viewer_ && fileName == openedFile_) return std::nullopt;
    // The help file of the game's language where it has one; the file asked for is the one a
    // missing file is reported by.
    const QString path = LocateLanguageHelpFile(fileName, GameLanguage(), searchDirs_);
    if (path.isEmpty()) return HelpProblem{HelpFailure::FileMissing, searchDirs_};
    HelpViewer::OpenResult opened = HelpViewer::Open(path, reportProblem_);
    if (auto* problem = std::get_if<HelpProblem>(&opened)) return *problem;
    viewer_ = std::move(std::get<std::unique_ptr<HelpViewer>>(opened));
    openedFile_ = fileName;
    return std::nullopt;
}

}  // namespace kelmora
