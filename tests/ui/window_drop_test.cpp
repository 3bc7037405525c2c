// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The falling piece: after every drop, at every speed and board height, the band is blank and
// the board shows exactly the pieces of the game state.

#include <gtest/gtest.h>
#include <QAction>
#include <string>
#include <vector>

#include "ui/drawing/picture_surface.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

struct DropCase {
    int speed;
    int rows;
};

class LandingChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        window.Load();
        window.onLanding = [this] { CheckLanding(); };
        // Nobody can line up 10 on these boards before the test's column is full.
        settings.HumanWinNumber = 10;
        settings.ComputerWinNumber = 10;
    }

    // Right after the landing step: the band is blank and the whole board, the falling piece
    // included, looks as the game state says.
    void CheckLanding() {
        ++landings;
        EXPECT_TRUE(AllOneColour(FrmMainTestAccess::View(window).PicTop()->Image(), kWhite))
            << "band after landing " << landings;
        EXPECT_TRUE(SameImage(VisibleBoard(window),
                              ExpectedBoard(FrmMainTestAccess::State(window), settings)))
            << "board after landing " << landings;
    }

    Settings settings;
    ClockSeededRandom random;
    LandingProbeWindow window{settings, LoadPictures(), random};
    int landings = 0;
};

class DropAnimation : public LandingChecks, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropAnimation, EveryRowOfAColumnShowsExactlyItsPieces) {
    const auto [speed, rows] = GetParam();
    ActivateWithBoardSize(window, rows, 8);
    settings.AniSpeed = static_cast<Int16>(speed);
    FrmMainTestAccess::Flow(window).StarterChosen(StartPanel::Human);

    // The human keeps dropping into column 5; the computer answers wherever it likes, also there.
    constexpr int kColumn = 5;
    while (!IsColumnFull(FrmMainTestAccess::State(window), settings, kColumn)) {
        ASSERT_TRUE(FrmMainTestAccess::View(window).PicTop()->InputEnabled())
            << "the human cannot move";
        FrmMainTestAccess::Flow(window).PointerPressed(ColumnMiddle(kColumn));
        TickUntilStill(window);
    }
    EXPECT_GE(landings, rows);
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndHeights, DropAnimation,
                         ::testing::Values(DropCase{1, 3}, DropCase{2, 3}, DropCase{3, 3},
                                           DropCase{4, 3}, DropCase{1, 6}, DropCase{2, 6},
                                           DropCase{3, 6}, DropCase{4, 6}, DropCase{1, 10},
                                           DropCase{2, 10}, DropCase{3, 10}, DropCase{4, 10}),
                         [](const auto& test) {
                             return "Speed" + std::to_string(test.param.speed) + "Rows" +
                                    std::to_string(test.param.rows);
                         });

// The strips a falling piece has been drawn in, and where in its last strip it is, when the speed
// goes from the lowest to the top: at y the frame f = ((y - 6) mod 36) + 1 is drawn in strip
// k = (y - 6) \ 36, its lower hole on the hole of row k from the top. Frames 1 to 11 show the
// disc in the upper hole only, 12 to 24 in both, 25 to 35 in the lower one only, and 36 exactly
// in it. The y of each such frame in the first strip (which begins under the band, at the first
// tick's frame 4), the second, the second to last and the last strip before the landing cell,
// and y 8 for a change before the first tick.
std::vector<int> SpeedChangePositions(int rows) {
    std::vector<int> ys{8};
    const int target = rows * 36 + 5;  // the bottom row
    for (int k : {0, 1, rows - 2, rows - 1}) {
        for (int f : {1, 4, 11, 12, 24, 25, 35, 36}) {
            const int y = 5 + 36 * k + f;
            if (y >= 9 && y < target && (k > 0 || f >= 4)) ys.push_back(y);
        }
    }
    return ys;
}

// Switching to the top speed in the middle of a drop at the lowest: the piece leaves the band and
// every hole it had reached, and lands in that very tick.
class SpeedChange : public LandingChecks, public ::testing::WithParamInterface<int> {};

TEST_P(SpeedChange, TopSpeedInMidDropLandsAtOnceAndLeavesNoTrace) {
    ActivateWithBoardSize(window, GetParam(), 8);
    auto* low = window.findChild<QAction*>(QStringLiteral("MnuAniSpeed1"));
    auto* extreme = window.findChild<QAction*>(QStringLiteral("MnuAniSpeed4"));
    auto* newGame = window.findChild<QAction*>(QStringLiteral("MnuNew"));
    ASSERT_TRUE(low && extreme && newGame);

    for (int y : SpeedChangePositions(GetParam())) {
        SCOPED_TRACE(::testing::Message() << "speed changed at y " << y);
        newGame->trigger();
        low->trigger();
        FrmMainTestAccess::Flow(window).StarterChosen(StartPanel::Human);
        FrmMainTestAccess::Flow(window).PointerPressed(ColumnMiddle(2));
        landings = 0;
        while (GameFlowTestAccess::DropY(FrmMainTestAccess::Flow(window)) < y)
            window.TmrBounceTimer();  // one pixel a tick
        ASSERT_EQ(GameFlowTestAccess::DropY(FrmMainTestAccess::Flow(window)), y);
        ASSERT_EQ(landings, 0);

        extreme->trigger();
        window.TmrBounceTimer();
        ASSERT_EQ(landings, 1);
        EXPECT_EQ(FrmMainTestAccess::State(window).Board[2][0], kHuman);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(BoardHeights, SpeedChange, ::testing::Values(6, 10),
                         [](const auto& test) { return "Rows" + std::to_string(test.param); });

}  // namespace
}  // namespace kelmora::window_tests
