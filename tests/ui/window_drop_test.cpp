// The falling piece: after every drop, at every speed and board height, the band is blank and
// the board shows exactly the pieces of the game state.

#include <gtest/gtest.h>
#include <QAction>

#include "picture_surface.h"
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
        EXPECT_TRUE(AllOneColour(window.PicTop()->Image(), kWhite))
            << "band after landing " << landings;
        EXPECT_TRUE(SameImage(VisibleBoard(window), ExpectedBoard(window.State(), settings)))
            << "board after landing " << landings;
    }

    Settings settings;
    LandingProbeWindow window{settings, LoadPictures()};
    int landings = 0;
};

class DropAnimation : public LandingChecks, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropAnimation, EveryRowOfAColumnShowsExactlyItsPieces) {
    const auto [speed, rows] = GetParam();
    ActivateWithBoardSize(window, rows, 8);
    settings.AniSpeed = static_cast<Int16>(speed);
    window.Flow().StarterChosen(StartPanel::Human);

    // The human keeps dropping into column 5; the computer answers wherever it likes, also there.
    constexpr int kColumn = 5;
    while (!IsColumnFull(window.State(), settings, kColumn)) {
        ASSERT_TRUE(window.PicTop()->InputEnabled()) << "the human cannot move";
        window.Flow().PointerPressed(ColumnMiddle(kColumn));
        TickUntilStill(window);
    }
    EXPECT_GE(landings, rows);
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndHeights, DropAnimation,
                         ::testing::Values(DropCase{1, 3}, DropCase{2, 3}, DropCase{3, 3},
                                           DropCase{4, 3}, DropCase{1, 6}, DropCase{2, 6},
                                           DropCase{3, 6}, DropCase{4, 6}, DropCase{1, 10},
                                           DropCase{2, 10}, DropCase{3, 10}, DropCase{4, 10}));

// Switching to the top speed after any number of ticks at the lowest: the piece leaves the band
// and every hole it had reached, and lands in that very tick.
class SpeedChange : public LandingChecks, public ::testing::WithParamInterface<int> {};

TEST_P(SpeedChange, TopSpeedInMidDropLandsAtOnceAndLeavesNoTrace) {
    ActivateWithBoardSize(window, GetParam(), 8);
    auto* low = window.findChild<QAction*>(QStringLiteral("MnuAniSpeed1"));
    auto* extreme = window.findChild<QAction*>(QStringLiteral("MnuAniSpeed4"));
    auto* newGame = window.findChild<QAction*>(QStringLiteral("MnuNew"));
    ASSERT_TRUE(low && extreme && newGame);

    // A drop into the empty bottom cell takes DropTargetY - 8 ticks at speed 1.
    const int ticksToLand = (GetParam() * 36 + 5) - 8;
    for (int ticks = 0; ticks < ticksToLand; ++ticks) {
        SCOPED_TRACE(ticks);
        newGame->trigger();
        low->trigger();
        window.Flow().StarterChosen(StartPanel::Human);
        window.Flow().PointerPressed(ColumnMiddle(2));
        landings = 0;
        for (int i = 0; i < ticks; ++i) window.TmrBounceTimer();
        ASSERT_EQ(landings, 0);

        extreme->trigger();
        window.TmrBounceTimer();
        ASSERT_EQ(landings, 1);
        EXPECT_EQ(window.State().Board[2][0], kHuman);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(BoardHeights, SpeedChange, ::testing::Values(6, 10));

}  // namespace
}  // namespace kelmora::window_tests
