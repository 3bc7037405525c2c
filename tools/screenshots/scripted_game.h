// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace kelmora {
class Program;
}

namespace kelmora::screenshots {

// Plays a game through the real program's windows as a player would: the start box's OK, a click
// on the panel "Human  4", then the human's moves by pointer moves and presses over the band; the
// computer answers as it always does. The windows are found by their object names.
class ScriptedGame {
  public:
    explicit ScriptedGame(Program& program);

    // The start-up with the start box's OK clicked, then the Extreme animation speed and the
    // human chosen to begin. False (with a message on standard error) when a step fails.
    bool Start();
    // Drops the human's piece into a column and waits until the human is to move again (or, with
    // lastMove, until the human's smiling faces show the win).
    bool Drop(int column, bool lastMove = false);
    // Moves the pointer over a column, where the marker then hovers.
    void HoverOver(int column);
    // The main window as it looks: menu bar, band, board and status bar.
    QImage Grab() const;

  private:
    Program& program_;
};

}  // namespace kelmora::screenshots
