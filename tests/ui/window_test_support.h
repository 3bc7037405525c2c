// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers of the main window's tests: the board as it should look, drawn from the game state
// alone with drawing code of the tests' own, and a main window that reports each landing.

#include <gtest/gtest.h>
#include <QEvent>
#include <QImage>
#include <QRect>
#include <functional>
#include <initializer_list>

#include "picture_tables.h"
#include "tests/ui/test_access.h"
#include "ui/board/board_geometry.h"
#include "ui/windows/frm_main.h"

namespace kelmora::window_tests {

// The colours, the standard disc and the image comparison of the picture tests.
using picture_tests::kBlue;
using picture_tests::kGreen;
using picture_tests::kRed;
using picture_tests::kWhite;
using picture_tests::OnStandardDisc;
using picture_tests::SameImage;

// A 25 x 25 square: the standard disc in one colour on another.
QImage DiscSquare(QRgb disc, QRgb around);

// The visible part of the board surface (below the band, y from 40) as the board state says it
// should look: green cells, each with a white hole or a blue or red piece in it.
QImage ExpectedBoard(const GameState& state, const Settings& settings);

// The same part of the window's board surface.
QImage VisibleBoard(FrmMain& window);

// Whether every pixel of the image (or of a rectangle of it) has one colour.
::testing::AssertionResult AllOneColour(const QImage& image, QRgb colour, QRect area = {});

// A main window that calls a hook right after drawing the step that lands a piece, before the
// flow goes on with the landing (the computer's reply, the next marker, a win).
class LandingProbeWindow : public FrmMain {
  public:
    using FrmMain::FrmMain;
    std::function<void()> onLanding;

  protected:
    void DrawDropStep(const DropStep& step) override {
        FrmMain::DrawDropStep(step);
        if (step.landed && onLanding) onLanding();
    }
};

// Loads the window, enables its menus and shows it as the active window, as the start box's OK
// leaves it; whether it became active.
::testing::AssertionResult ShownReadyToPlay(FrmMain& window);

// Makes the window fit a new board size through its activation check, as after the options
// dialog.
void ActivateWithBoardSize(FrmMain& window, int rows, int columns);

// Ticks the drop timer by hand until it stops: the drop (and any drop it sets off) has ended.
void TickUntilStill(FrmMain& window);

// The step that lands player's piece in the cell (col, row) of a board of rows rows, as the top
// speed draws it.
inline DropStep LandingStep(Int16 player, int col, int row, int rows) {
    return {player,
            static_cast<Int16>(col),
            static_cast<Int16>(col * kCellSize + kHoleInset),
            static_cast<Int16>((rows - row) * kCellSize + kHoleInset),
            DropMotion::Jump,
            static_cast<Int16>(row),
            true};
}

// The x of the middle of column c on the band.
inline double ColumnMiddle(int c) {
    return c * 36 + 18;
}

// Sends a pointer event of type (a move or a press) to the band at x, 20 pixels down. A move
// carries no button; a press carries button.
void SendToBand(FrmMain& window, QEvent::Type type, double x,
                Qt::MouseButton button = Qt::LeftButton);

// A click on status panel 1 (the human's) or 2 (the computer's).
void ClickPanel(FrmMain& window, int index);

// Puts pieces into a column, from its lowest empty cell up, as if they had been dropped there at
// the top speed: into the game state and, by the steps that land them, onto the board.
void Place(FrmMain& window, int column, std::initializer_list<Int16> pieces);

}  // namespace kelmora::window_tests
