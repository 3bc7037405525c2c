// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_viewer_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "ui/help/help_file_locator.h"

namespace kelmora {

QStringList HelpViewerLibraryDirs() {
    return HelpViewerLibraryDirs(QCoreApplication::applicationDirPath());
}

QStringList HelpViewerLibraryDirs(const QString& programDir) {
    // KELMORA_HELP_VIEWER_INSTALL_DIR, set by the build, is the library's installed folder
    // relative to the installed program's folder.
    const QString libraryDir =
        QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(KELMORA_HELP_VIEWER_INSTALL_DIR)));
    return {programDir, libraryDir};
}

LoadedHelpViewer LoadHelpViewer(const QStringList& dirs, const HelpViewerSetup& setup) {
    const QString path = LocateHelpFile(QString::fromLatin1(kHelpViewerLibraryName), dirs);
    if (path.isEmpty()) return HelpProblem{HelpFailure::ViewerMissing, dirs};
    QLibrary library(path);
    // The library is never unloaded: the sink it makes, and the windows of the viewer, are its
    // code.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto make =
        reinterpret_cast<MakeHelpViewerSink>(library.resolve(kMakeHelpViewerSinkName));
    if (make == nullptr) {
        return HelpProblem{HelpFailure::ViewerNotLoaded, {path}, library.errorString()};
    }
    return std::unique_ptr<HelpSink>(make(setup));
}

}  // namespace kelmora
