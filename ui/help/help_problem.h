// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <utility>

namespace kelmora {

// Whatever tells the player of a help problem: a warning box in the program, a recorder in tests.
using ProblemReporter = std::function<void(const QString& message)>;

// Why the help could not be shown.
enum class HelpFailure {
    FileMissing,      // no readable file of the name in any search folder
    NotAHelpFile,     // the help file, or its collection, was found but cannot be read as such
    NoSqliteDriver,   // Qt has no SQLite driver, through which help files are read
    NoCollection,     // the help file was found, but not the collection that goes with it
    ViewerMissing,    // no readable help viewer library in any of its folders
    ViewerNotLoaded,  // the help viewer library was found but could not be loaded
};

// A failure and what its message names: the folders searched (FileMissing, ViewerMissing), the
// path of the file that cannot be read as one of the help's files, the help file or its
// collection (NotAHelpFile), nothing (NoSqliteDriver), the path where the collection was looked
// for (NoCollection), the path of the library that could not be loaded and the loader's own words
// on why (ViewerNotLoaded).
struct HelpProblem {
    HelpProblem() = default;
    HelpProblem(HelpFailure failure_, QStringList places_, QString reason_ = QString())
        : failure(failure_), places(std::move(places_)), reason(std::move(reason_)) {}

    HelpFailure failure = HelpFailure::FileMissing;
    QStringList places;
    QString reason;
};

// The Debian package that brings Qt's SQLite driver.
inline constexpr char kSqliteDriverPackage[] = "libqt6sql6-sqlite";

// The message shown for a problem with the help file fileName (a bare name); for a problem with
// the viewer's library, fileName is the library's.
QString HelpProblemText(const QString& fileName, const HelpProblem& problem);

// The message shown when a link of a help page could not be handed to a program that opens it.
QString LinkProblemText(const QUrl& address);

}  // namespace kelmora
