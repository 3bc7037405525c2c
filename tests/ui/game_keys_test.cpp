// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a key means and where a band key takes the marker, on a board known only from the display
// requests that showed it.

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <ostream>
#include <string>
#include <vector>

#include "ui/board/game_keys.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

// Shows an 8 x 6 board whose columns hold the given numbers of pieces, the human's marker over
// marker.
void ShowBoardWith(ShownBoard& board, const std::vector<int>& heights, int marker) {
    // Clearing comes first because it empties the columns and forgets the marker, so pieces or a
    // marker shown before it would be lost.
    board.Cleared(8, 6);
    for (int col = 0; col < 8; ++col) {
        // The list needs an entry for each of the eight columns. A height of h lands pieces in
        // rows 0 to h - 1, so 6 fills the column and 0 leaves it empty.
        for (int row = 0; row < heights[static_cast<std::size_t>(col)]; ++row) {
            board.DropStepDrawn(LandingStep(kComputer, col, row, 6));
        }
    }
    board.MarkerDrawn(static_cast<Int16>(marker), kHuman);
    board.BandInput(Enabling::On);
}

// One press on a band key: the board and marker before it, and the column it should choose. An
// expected value of -1 means that the key chooses no column.
struct ColumnCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<int> heights;
    int marker;
    GameKey key;
    int expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the struct's raw bytes.
void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name;
}

class BandKeyColumnOf : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(BandKeyColumnOf, ChoosesAColumnWithRoom) {
    const ColumnCase& c = GetParam();
    ShownBoard board;
    ShowBoardWith(board, c.heights, c.marker);
    EXPECT_EQ(BandKeyColumn(c.key, board), c.expected);
}

// These lists stand above the case table because it copies them while it is initialised, and
// objects in one source file are initialised in the order of their definitions.
const std::vector<int> kOpen = {0, 0, 0, 0, 0, 0, 0, 0};
// Columns 1, 2 and 5 are full, while column 3 is half full and still has room. Going right from 0
// therefore passes 1 and 2 and stops at 3, and going left from 6 passes 5 and stops at 4.
const std::vector<int> kMiddleFull = {0, 6, 6, 3, 0, 6, 0, 0};
// Only columns 2 to 5 have room. Going right from 5 meets just the full columns 6 and 7, so the
// result is -1: the search neither wraps round nor stays on the marker's own column.
const std::vector<int> kEdgesFull = {6, 6, 0, 0, 0, 0, 6, 6};

const ColumnCase kColumnCases[] = {
    {"RightToTheNextColumn", kOpen, 3, GameKey::MarkerRight, 4},
    {"LeftToTheNextColumn", kOpen, 3, GameKey::MarkerLeft, 2},
    {"RightSkipsFullColumns", kMiddleFull, 0, GameKey::MarkerRight, 3},
    {"LeftSkipsFullColumns", kMiddleFull, 6, GameKey::MarkerLeft, 4},
    {"RightFromTheLastColumnWithRoom", kEdgesFull, 5, GameKey::MarkerRight, -1},
    {"LeftFromTheFirstColumnWithRoom", kEdgesFull, 2, GameKey::MarkerLeft, -1},
    {"RightFromTheRightEdge", kOpen, 7, GameKey::MarkerRight, -1},
    {"HomeToTheFirstColumnWithRoom", kEdgesFull, 4, GameKey::MarkerFirst, 2},
    {"EndToTheLastColumnWithRoom", kEdgesFull, 3, GameKey::MarkerLast, 5},
    {"HomeOnAnOpenBoard", kOpen, 5, GameKey::MarkerFirst, 0},
    {"EndOnAnOpenBoard", kOpen, 5, GameKey::MarkerLast, 7},
    {"DropIntoTheMarkersColumn", kMiddleFull, 3, GameKey::Drop, 3},
    {"PanelKeysChooseNoColumn", kOpen, 3, GameKey::HumanBegins, -1},
};

INSTANTIATE_TEST_SUITE_P(GameKeys, BandKeyColumnOf, ::testing::ValuesIn(kColumnCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Uses a board of three columns and two rows, where two landings fill a column, and checks the
// room after each request.
TEST(GameKeys, BandKeysFollowTheColumnsAsTheDropsFillThem) {
    ShownBoard board;
    board.Cleared(3, 2);
    board.MarkerDrawn(0, kHuman);
    EXPECT_EQ(BandKeyColumn(GameKey::MarkerRight, board), 1);
    // One of the column's two rows is now taken, so it must still count as having room.
    board.DropStepDrawn(LandingStep(kHuman, 1, 0, 2));
    EXPECT_TRUE(board.HasRoom(1));
    // A piece on its way down takes no room yet; its landing does.
    DropStep falling = LandingStep(kComputer, 1, 1, 2);
    // Turns the landing into a step in mid-fall for the same cell, so that only the state of the
    // fall differs from the landing sent afterwards.
    falling.y = 20;
    falling.motion = DropMotion::Step;
    falling.landed = false;
    board.DropStepDrawn(falling);
    EXPECT_TRUE(board.HasRoom(1));
    // The second landing fills column 1, so a move right from column 0 must now give 2 where it
    // gave 1 before.
    board.DropStepDrawn(LandingStep(kComputer, 1, 1, 2));
    EXPECT_FALSE(board.HasRoom(1));
    board.MarkerDrawn(0, kHuman);
    EXPECT_EQ(BandKeyColumn(GameKey::MarkerRight, board), 2);
    // A new board is empty again.
    board.Cleared(3, 2);
    EXPECT_TRUE(board.HasRoom(1));
    // Clearing forgets the marker as well as the pieces, and -1 stands for no marker column.
    EXPECT_EQ(board.MarkerColumn(), -1);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    GameKey expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class GameKeyOfPress : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GameKeyOfPress, IsTheKeysMeaning) {
    const KeyCase& c = GetParam();
    // The event is built directly, without a window or an event loop. Its text is empty, so the
    // meaning has to come from the key, the modifiers and the repeat flag.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString(), c.autoRepeat);
    EXPECT_EQ(GameKeyOf(event), c.expected);
}

// A held arrow key goes on moving the marker, but a repeated Space or C means nothing, so holding
// one cannot drop or begin again. Keypad and Shift leave a key's meaning alone, while Ctrl, Alt
// and Meta take it away.
const KeyCase kKeyCases[] = {
    {"Left", Qt::Key_Left, Qt::NoModifier, false, GameKey::MarkerLeft},
    {"Right", Qt::Key_Right, Qt::NoModifier, false, GameKey::MarkerRight},
    {"KeypadRight", Qt::Key_Right, Qt::KeypadModifier, false, GameKey::MarkerRight},
    {"HeldRightRepeats", Qt::Key_Right, Qt::NoModifier, true, GameKey::MarkerRight},
    {"Home", Qt::Key_Home, Qt::NoModifier, false, GameKey::MarkerFirst},
    {"End", Qt::Key_End, Qt::NoModifier, false, GameKey::MarkerLast},
    {"Down", Qt::Key_Down, Qt::NoModifier, false, GameKey::Drop},
    {"Return", Qt::Key_Return, Qt::NoModifier, false, GameKey::Drop},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, false, GameKey::Drop},
    {"Space", Qt::Key_Space, Qt::NoModifier, false, GameKey::Drop},
    {"HeldSpaceDoesNotRepeat", Qt::Key_Space, Qt::NoModifier, true, GameKey::None},
    {"H", Qt::Key_H, Qt::NoModifier, false, GameKey::HumanBegins},
    {"ShiftC", Qt::Key_C, Qt::ShiftModifier, false, GameKey::ComputerBegins},
    {"HeldCDoesNotRepeat", Qt::Key_C, Qt::NoModifier, true, GameKey::None},
    {"CtrlH", Qt::Key_H, Qt::ControlModifier, false, GameKey::None},
    {"AltC", Qt::Key_C, Qt::AltModifier, false, GameKey::None},
    {"MetaLeft", Qt::Key_Left, Qt::MetaModifier, false, GameKey::None},
    {"Up", Qt::Key_Up, Qt::NoModifier, false, GameKey::None},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, false, GameKey::None},
};

INSTANTIATE_TEST_SUITE_P(GameKeys, GameKeyOfPress, ::testing::ValuesIn(kKeyCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kelmora::window_tests
