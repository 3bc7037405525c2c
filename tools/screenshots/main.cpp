// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the README's screenshots from the real windows, offscreen at scale 1, into the directory
// given on the command line:
//   playing.png  the main window in play: the human to move, the marker over a column;
//   won.png      the same game won by the human, with the smiling faces over the winning line;
//   playing-de.png, playing-fr.png  the first in German and in French.
// The human begins, so the computer's answers are always the same and so are the pictures.
//   kelmora-screenshots <directory>

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "scripted_game.h"
#include "ui/program.h"
#include "ui/translations.h"

namespace {

// The human's columns: after the fourth move the game is in play, and the seventh completes a
// diagonal from column 1 to column 4 against the Beginner's answers.
constexpr int kMoves[] = {1, 3, 4, 5, 2, 3, 4};
constexpr int kMovesBeforePlaying = 4;
constexpr int kHoverColumn = 2;

bool Save(const QImage& image, const QDir& directory, const QString& name) {
    const QString path = directory.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "kelmora-screenshots: cannot write %s\n", qPrintable(path));
    return false;
}

// Plays the game in the language in use and saves it in play (playing.png, or
// playing-<language>.png); in English also to its end (won.png).
bool PlayAndSave(const QString& language, const QDir& directory) {
    kelmora::Program program;
    kelmora::screenshots::ScriptedGame game(program);
    if (!game.Start()) return false;
    for (int i = 0; i < kMovesBeforePlaying; ++i) {
        if (!game.Drop(kMoves[i])) return false;
    }
    game.HoverOver(kHoverColumn);
    const QString suffix = language.isEmpty() ? QString() : QLatin1Char('-') + language;
    if (!Save(game.Grab(), directory, QStringLiteral("playing%1.png").arg(suffix))) return false;
    if (!language.isEmpty()) return true;
    const int moves = static_cast<int>(std::size(kMoves));
    for (int i = kMovesBeforePlaying; i < moves; ++i) {
        if (!game.Drop(kMoves[i], i == moves - 1)) return false;
    }
    return Save(game.Grab(), directory, QStringLiteral("won.png"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    // Offscreen, at scale 1, whatever the desktop says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_FONT_DPI");
    QApplication app(argc, argv);
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kelmora-screenshots: cannot create %s\n", argv[1]);
        return 1;
    }

    // English first, with both pictures; then the game in play in two of its other languages.
    const char* const languages[] = {"", "de", "fr"};
    for (const char* language : languages) {
        const QString name = QString::fromLatin1(language);
        if (!kelmora::UseLanguage(name)) {
            std::fprintf(stderr, "kelmora-screenshots: no translation into %s\n", language);
            return 1;
        }
        if (!PlayAndSave(name, directory)) return 1;
    }
    return 0;
}
