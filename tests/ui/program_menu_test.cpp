// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Help and Animation Speed menus through the program: what reaches the help sink, and the
// speed marks with the step of the falling piece.

#include <gtest/gtest.h>
#include <QTest>
#include <vector>

#include "program_test_support.h"

namespace kelmora::program_tests {
namespace {

class HelpMenu : public ProgramTest {
  protected:
    void SetUp() override { StartUp(); }

    // Each request as command and keyword, for the file "Kelmora.hlp".
    std::vector<std::pair<int, QString>> Requests() {
        std::vector<std::pair<int, QString>> requests;
        for (const HelpRequest& r : help.Requests) {
            EXPECT_EQ(r.File, QStringLiteral("Kelmora.hlp"));
            requests.emplace_back(r.Command, r.Key);
        }
        return requests;
    }
};

// Only the keyword command sets the keyword; the other commands carry the last one set.
TEST_F(HelpMenu, EachItemSendsItsCommandAndOnlyTheKeywordItemsSetTheKeyword) {
    Item("MnuHowToPlay")->trigger();
    Item("MnuHelpContents")->trigger();
    Item("MnuHelpIndex")->trigger();
    Item("MnuHelpOnHelp")->trigger();
    Item("MnuHowToPlay")->trigger();
    Item("MnuHelpOnHelp")->trigger();
    const std::vector<std::pair<int, QString>> expected = {
        {257, "How to play"}, {3, "How to play"}, {257, ""}, {4, ""},
        {257, "How to play"}, {4, "How to play"}};
    EXPECT_EQ(Requests(), expected);
}

TEST_F(HelpMenu, F1InTheMainWindowAsksForTheContents) {
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    QTest::keyClick(&Main(), Qt::Key_F1);
    const std::vector<std::pair<int, QString>> expected = {{3, ""}};
    EXPECT_EQ(Requests(), expected);
}

TEST_F(HelpMenu, F1InTheOptionsDialogReachesTheSameSink) {
    ThroughOptions([](FrmOptions& dialog) { QTest::keyClick(&dialog, Qt::Key_F1); }, "CmdCancel");
    ASSERT_EQ(help.Requests.size(), 1u);
    EXPECT_EQ(help.Requests[0].Command, kHelpContext);
    EXPECT_EQ(help.Requests[0].Context, kOptionsHelpContext);
    EXPECT_EQ(help.Requests[0].File, QStringLiteral("Kelmora.hlp"));
}

class SpeedMenu : public ProgramTest {
  protected:
    void SetUp() override { StartUp(); }

    std::vector<int> Marked() {
        std::vector<int> marked;
        for (int i = 1; i <= 4; ++i) {
            if (Item(QStringLiteral("MnuAniSpeed%1").arg(i).toLatin1().constData())->isChecked()) {
                marked.push_back(i);
            }
        }
        return marked;
    }
    // How far the falling piece moves in the next tick.
    int NextStep() {
        const Int16 before = GameFlowTestAccess::DropY(FrmMainTestAccess::Flow(Main()));
        Main().TmrBounceTimer();
        return GameFlowTestAccess::DropY(FrmMainTestAccess::Flow(Main())) - before;
    }
};

TEST_F(SpeedMenu, OneMarkAndANewSpeedTakesEffectAtTheNextTickOfAFallingPiece) {
    EXPECT_EQ(Marked(), std::vector<int>{2});
    Item("MnuAniSpeed1")->trigger();
    ClickPanel(Main(), 2);  // the computer's first piece falls
    ASSERT_TRUE(FrmMainTestAccess::TmrBounce(Main()).isActive());
    EXPECT_EQ(NextStep(), 1);

    Item("MnuAniSpeed3")->trigger();
    EXPECT_EQ(Marked(), std::vector<int>{3});
    EXPECT_EQ(NextStep(), 3);

    // The marked item again: nothing changes.
    Item("MnuAniSpeed3")->trigger();
    EXPECT_EQ(Marked(), std::vector<int>{3});
    EXPECT_EQ(ProgramTestAccess::GameSettings(*program).AniSpeed, 3);
    EXPECT_EQ(NextStep(), 3);
}

}  // namespace
}  // namespace kelmora::program_tests
