// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_file_locator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kelmora {

QStringList HelpSearchDirs() {
    return HelpSearchDirs(QCoreApplication::applicationDirPath());
}

QStringList HelpSearchDirs(const QString& programDir) {
    // KELMORA_HELP_INSTALL_DIR, set by the build, is the installed data folder relative to the
    // installed program's folder.
    const QString dataDir =
        QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(KELMORA_HELP_INSTALL_DIR)));
    // The order is the search order. cleanPath resolves ".." in the text alone: "/usr/games"
    // joined with "../share/games/kelmora" becomes "/usr/share/games/kelmora", whether or not that
    // folder exists.
    return {programDir, dataDir};
}

bool IsBareFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (QChar c : name) {
        // QDir::filePath returns an absolute name unchanged, which would bypass the search folder.
        // Backslash and colon are refused on every platform, so "C:x.hlp" fails on Linux too.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) return false;
    }
    return true;
}

QString LocateHelpFile(const QString& fileName, const QStringList& dirs) {
    if (!IsBareFileName(fileName)) return QString();
    for (const QString& dir : dirs) {
        // QDir takes an empty path as the current folder, so an empty entry would search there.
        if (dir.isEmpty()) continue;
        const QFileInfo file(QDir(dir).filePath(fileName));
        // A folder of that name does not count, and an unreadable file does not end the search:
        // the next folder is still tried.
        if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
    }
    return QString();
}

QString HelpCollectionFile(const QString& helpFilePath) {
    const QFileInfo file(helpFilePath);
    // completeBaseName cuts at the last dot only: "a.b.hlp" gives "a.b.qhc".
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".qhc"));
}

QString HelpFileProblemText(const QString& fileName, const QStringList& dirs) {
    // The name is filled in before the folders are appended, so a "%1" within a folder's path
    // stays as it is.
    QString text = QCoreApplication::translate(
                       "HelpFileLocator",
                       "The help file \"%1\" could not be opened: it is missing or cannot be "
                       "read.\n\nPlaces searched:")
                       .arg(fileName);
    for (const QString& dir : dirs)
        text += QStringLiteral("\n    ") + QDir::toNativeSeparators(dir);
    return text;
}

}  // namespace kelmora
