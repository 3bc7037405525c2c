// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the README's screenshots from the real windows, offscreen at scale 1, into the directory
// given on the command line:
//   playing.png  the main window in play: the human to move, the marker over a column;
//   won.png      the same game won by the human, with the smiling faces over the winning line.
// The human begins, so the computer's answers are always the same and so are the pictures.
//   kelmora-screenshots <directory>

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "scripted_game.h"
#include "ui/program.h"

namespace {

// The human's columns: after the fourth move the game is in play, and the seventh completes a
// diagonal from column 1 to column 4 against the Beginner's answers.
constexpr int kMoves[] = {1, 3, 4, 5, 2, 3, 4};
constexpr int kMovesBeforePlaying = 4;
constexpr int kHoverColumn = 2;

bool Save(const QImage& image, const QDir& directory, const char* name) {
    const QString path = directory.filePath(QString::fromLatin1(name));
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "kelmora-screenshots: cannot write %s\n", qPrintable(path));
    return false;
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

    kelmora::Program program;
    kelmora::screenshots::ScriptedGame game(program);
    if (!game.Start()) return 1;
    const int moves = static_cast<int>(std::size(kMoves));
    for (int i = 0; i < moves; ++i) {
        if (i == kMovesBeforePlaying) {
            game.HoverOver(kHoverColumn);
            if (!Save(game.Grab(), directory, "playing.png")) return 1;
        }
        if (!game.Drop(kMoves[i], i == moves - 1)) return 1;
    }
    return Save(game.Grab(), directory, "won.png") ? 0 : 1;
}
