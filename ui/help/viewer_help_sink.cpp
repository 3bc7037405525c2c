#include "ui/help/viewer_help_sink.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/help/help_viewer.h"

namespace kelmora {

ViewerHelpSink::ViewerHelpSink(QStringList searchDirs, ProblemReporter reportProblem)
    : searchDirs_(std::move(searchDirs)), reportProblem_(std::move(reportProblem)) {}

ViewerHelpSink::~ViewerHelpSink() = default;

void ViewerHelpSink::Show(const HelpRequest& request) {
    if (!OpenViewer(request.File)) {
        reportProblem_(HelpFileProblemText(request.File, searchDirs_));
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
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Kelmora"), message);
}

bool ViewerHelpSink::OpenViewer(const QString& fileName) {
    if (viewer_ && fileName == openedFile_) return true;
    const QString path = LocateHelpFile(fileName, searchDirs_);
    if (path.isEmpty()) return false;
    std::unique_ptr<HelpViewer> viewer = HelpViewer::Open(path);
    if (!viewer) return false;
    viewer_ = std::move(viewer);
    openedFile_ = fileName;
    return true;
}

}  // namespace kelmora
