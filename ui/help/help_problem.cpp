// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_problem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/help/help_file_locator.h"

namespace kelmora {

namespace {

// Each place (a folder, a file, a package) on an indented line of its own.
QString PlaceLines(const QStringList& places) {
    // Each entry brings its own leading line break, so the result can follow a colon directly, and
    // an empty list adds nothing.
    QString lines;
    for (const QString& place : places)
        lines += QStringLiteral("\n    ") + QDir::toNativeSeparators(place);
    return lines;
}

}  // namespace

// What fileName means depends on the failure: the two viewer cases put it in the text as the
// viewer's name, the help file cases as the help file's.
QString HelpProblemText(const QString& fileName, const HelpProblem& problem) {
    switch (problem.failure) {
        case HelpFailure::FileMissing:
            // HelpFileProblemText lists the places itself, so PlaceLines is not added here.
            return HelpFileProblemText(fileName, problem.places);
        case HelpFailure::NotAHelpFile:
            return QCoreApplication::translate(
                       "HelpProblem",
                       "The help file \"%1\" could not be opened: it is damaged or is not a help "
                       "file.\n\nFile:")
                       .arg(fileName) +
                   PlaceLines(problem.places);
        // fileName and places play no part here. The package name goes through PlaceLines as a
        // list of one, which gives it the same indented line as a folder.
        case HelpFailure::NoSqliteDriver:
            return QCoreApplication::translate(
                       "HelpProblem",
                       "The help cannot be shown: the SQLite driver of Qt, through which help "
                       "files are read, is not installed.\n\nIt comes with the Debian package:") +
                   PlaceLines({QString::fromLatin1(kSqliteDriverPackage)});
        case HelpFailure::ViewerMissing:
            return QCoreApplication::translate(
                       "HelpProblem",
                       "The help viewer \"%1\" could not be loaded: it is missing or cannot be "
                       "read.\n\nPlaces searched:")
                       .arg(fileName) +
                   PlaceLines(problem.places);
        // Both values go into a single arg call, which replaces the markers in one pass. With
        // chained calls, a "%2" inside the file name would be taken for the marker of the reason.
        case HelpFailure::ViewerNotLoaded:
            //: %2 is the system's own message on why the library could not be loaded.
            return QCoreApplication::translate(
                       "HelpProblem", "The help viewer \"%1\" could not be loaded: %2\n\nFile:")
                       .arg(fileName, problem.reason) +
                   PlaceLines(problem.places);
        case HelpFailure::NoCollection:
            // Told as a missing file of its own name, in the one folder where it belongs.
            if (!problem.places.isEmpty()) {
                // Only the first place is read, as a file path: "/a/Kelmora.qhc" is reported as
                // the file "Kelmora.qhc" searched for in "/a".
                const QFileInfo collection(problem.places.constFirst());
                return HelpFileProblemText(collection.fileName(), {collection.absolutePath()});
            }
            break;
    }
    // Reached by NoCollection without a place: the message then names fileName, followed by an
    // empty list of folders.
    return HelpFileProblemText(fileName, problem.places);
}

// toDisplayString leaves out a password contained in the address. The address is appended and not
// passed to arg, so its percent signs are never read as markers.
QString LinkProblemText(const QUrl& address) {
    return QCoreApplication::translate(
               "HelpProblem",
               "The link could not be opened: no program was found for its address.\n\n"
               "Address:\n    ") +
           address.toDisplayString();
}

}  // namespace kelmora
