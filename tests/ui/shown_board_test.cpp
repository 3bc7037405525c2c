// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shown board, the one board the user interface reads: what each display request changes on
// it, and the signals that tell its readers, each change once and only a real change.

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "game/game_state.h"
#include "ui/board/shown_board.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

// Every signal of the board, in the order they come.
class Heard {
  public:
    explicit Heard(ShownBoard& board) {
        QObject::connect(&board, &ShownBoard::cleared, [this] { log_.push_back("cleared"); });
        QObject::connect(&board, &ShownBoard::starterChoiceChanged, [this](bool open) {
            log_.push_back(std::string("starterChoice(") + (open ? "open" : "made") + ")");
        });
        QObject::connect(&board, &ShownBoard::markerMoved, [this](int from, int to) {
            log_.push_back("markerMoved(" + std::to_string(from) + "," + std::to_string(to) + ")");
        });
        QObject::connect(&board, &ShownBoard::bandInputChanged, [this](bool on) {
            log_.push_back(std::string("bandInput(") + (on ? "on" : "off") + ")");
        });
        QObject::connect(&board, &ShownBoard::pieceLanded, [this](int col, int row, Int16 player) {
            log_.push_back("landed(" + std::to_string(col) + "," + std::to_string(row) + "," +
                           (player == kHuman ? "human" : "computer") + ")");
        });
        QObject::connect(&board, &ShownBoard::won, [this](Int16 player) {
            log_.push_back(std::string("won(") + (player == kHuman ? "human" : "computer") + ")");
        });
        QObject::connect(&board, &ShownBoard::changed, [this] { log_.push_back("changed"); });
    }
    // What was heard since the last call.
    std::vector<std::string> Take() { return std::exchange(log_, {}); }

  private:
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

class ShownBoardTest : public ::testing::Test {
  protected:
    ShownBoardTest() {
        board.Cleared(8, 6);
        heard.Take();
    }

    ShownBoard board;
    Heard heard{board};
};

TEST_F(ShownBoardTest, AGameStartsWithTheChoiceOfWhoBegins) {
    board.StartPanels(Enabling::On);
    EXPECT_EQ(heard.Take(), (Log{"starterChoice(open)", "changed"}));
    board.Cleared(8, 6);
    EXPECT_EQ(heard.Take(), (Log{"cleared", "changed"}));
    EXPECT_EQ(board.Clearings(), 2u);
    board.StartPanels(Enabling::Off);
    board.MarkerDrawn(0, kHuman);
    board.BandInput(Enabling::On);
    EXPECT_EQ(heard.Take(), (Log{"starterChoice(made)", "changed", "markerMoved(-1,0)", "changed",
                                 "bandInput(on)", "changed"}));
    EXPECT_FALSE(board.PanelsTakeInput());
    EXPECT_TRUE(board.BandTakesInput());
    EXPECT_EQ(board.MarkerColumn(), 0);
}

TEST_F(ShownBoardTest, RequestsThatShowNothingNewAreNotHeard) {
    board.MarkerDrawn(2, kHuman);
    board.BandInput(Enabling::On);
    heard.Take();
    board.MarkerDrawn(2, kHuman);
    board.BandInput(Enabling::On);
    board.StartPanels(Enabling::Off);
    EXPECT_EQ(heard.Take(), Log{});
    // The computer's marker over the same column is a change, though no move.
    board.MarkerDrawn(2, kComputer);
    EXPECT_EQ(heard.Take(), Log{"changed"});
    EXPECT_EQ(board.MarkerPlayer(), kComputer);
}

// The piece holds its cell, and has landed, only when the step that reaches its hole is drawn;
// the steps between are no change.
TEST_F(ShownBoardTest, APieceLandsWhenItsLastStepIsDrawn) {
    board.MarkerDrawn(3, kComputer);
    heard.Take();
    DropStep step = LandingStep(kComputer, 3, 0, 6);
    step.landed = false;
    step.motion = DropMotion::Step;
    for (int y = 10; y < 200; y += 2) {
        step.y = static_cast<Int16>(y);
        board.DropStepDrawn(step);
    }
    EXPECT_EQ(heard.Take(), (Log{"markerMoved(3,-1)", "changed"}));
    EXPECT_EQ(board.Falling(), (ShownBoard::Move{kComputer, 3, 0}));
    EXPECT_EQ(board.Cell(3, 0), kEmpty);
    EXPECT_TRUE(board.IsEmpty());

    board.DropStepDrawn(LandingStep(kComputer, 3, 0, 6));
    EXPECT_EQ(heard.Take(), (Log{"landed(3,0,computer)", "changed"}));
    EXPECT_EQ(board.Cell(3, 0), kComputer);
    EXPECT_EQ(board.LastMove(), (ShownBoard::Move{kComputer, 3, 0}));
    EXPECT_EQ(board.Falling().player, kEmpty);
}

// The win cells are kept as the win showed them, in their order with a cell of two lines twice,
// for the teasing faces; a new board has none.
TEST_F(ShownBoardTest, AWinKeepsItsCellsUntilTheNextBoard) {
    const std::vector<Int16> entries{40, 41, 42, 43, 41, 42, 43, 44};
    board.Won(kComputer, entries);
    EXPECT_EQ(heard.Take(), (Log{"won(computer)", "changed"}));
    EXPECT_EQ(board.Winner(), kComputer);
    EXPECT_EQ(std::vector<Int16>(board.WinCells().begin(), board.WinCells().end()), entries);
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(board.IsWinningCell(col, 0), col <= 4) << col;
        EXPECT_FALSE(board.IsWinningCell(col, 1)) << col;
    }

    board.Cleared(8, 6);
    EXPECT_EQ(board.Winner(), kEmpty);
    EXPECT_TRUE(board.WinCells().empty());
    EXPECT_FALSE(board.IsWinningCell(0, 0));
}

}  // namespace
}  // namespace kelmora::window_tests
