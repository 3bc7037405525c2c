// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Help and Animation Speed menus through the program: the topic each help item and F1 ask
// for, the page the help viewer then shows, and the speed marks with the step of the falling
// piece.

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "loaded_help_viewer.h"
#include "program_test_support.h"

namespace kelmora::program_tests {
namespace {

class HelpMenu : public ProgramTest {
  protected:
    void SetUp() override { StartUp(); }
};

// Each item asks for its own topic, whatever was asked for before it.
TEST_F(HelpMenu, EachItemAsksForItsTopic) {
    Item("MnuHowToPlay")->trigger();
    Item("MnuHelpContents")->trigger();
    Item("MnuHelpIndex")->trigger();
    Item("MnuHelpOnHelp")->trigger();
    Item("MnuHowToPlay")->trigger();
    Item("MnuHelpOnHelp")->trigger();
    const std::vector<HelpTopic> expected = {HelpTopic::HowToPlay, HelpTopic::Contents,
                                             HelpTopic::Index,     HelpTopic::HowToUseHelp,
                                             HelpTopic::HowToPlay, HelpTopic::HowToUseHelp};
    EXPECT_EQ(help.Topics, expected);
}

TEST_F(HelpMenu, F1InTheMainWindowAsksForTheContents) {
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    QTest::keyClick(&Main(), Qt::Key_F1);
    EXPECT_EQ(help.Topics, std::vector<HelpTopic>{HelpTopic::Contents});
}

TEST_F(HelpMenu, F1InTheOptionsDialogReachesTheSameSink) {
    ThroughOptions([](FrmOptions& dialog) { QTest::keyClick(&dialog, Qt::Key_F1); }, "CmdCancel");
    EXPECT_EQ(help.Topics, std::vector<HelpTopic>{HelpTopic::OptionsDialog});
}

// How the player asks for help.
enum class Asked { Item, F1InMainWindow, F1InOptionsDialog };

struct HelpPageCase {
    const char* name;
    Asked asked;
    const char* item;  // the menu item, for Asked::Item
    const char* page;  // the file name of the page shown
    bool index;        // whether the index is shown, unfiltered, beside it
};

// The program with its own help viewer, loaded from the build as the program loads it, on the help
// file built with it (KELMORA_BUILT_HELP_FILE): the page each help item and F1 open in a viewer
// opened afresh.
class HelpMenuPage : public ProgramTest, public ::testing::WithParamInterface<HelpPageCase> {
  protected:
    HelpMenuPage() { program = std::make_unique<Program>(BuiltHelpSink()); }
    void SetUp() override { StartUp(); }

    void Ask(const HelpPageCase& c) {
        switch (c.asked) {
            case Asked::Item:
                Item(c.item)->trigger();
                return;
            case Asked::F1InMainWindow:
                Main().activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
                QTest::keyClick(&Main(), Qt::Key_F1);
                return;
            case Asked::F1InOptionsDialog:
                ThroughOptions([](FrmOptions& dialog) { QTest::keyClick(&dialog, Qt::Key_F1); },
                               "CmdCancel");
                return;
        }
    }
};

TEST_P(HelpMenuPage, OpensInTheHelpViewer) {
    Ask(GetParam());
    QWidget* viewer = HelpViewerWindow();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->property("currentPage").toUrl().fileName(),
              QString::fromLatin1(GetParam().page));
    EXPECT_EQ(viewer->property("indexShown").toBool(), GetParam().index);
    EXPECT_TRUE(viewer->property("indexFilter").toString().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, HelpMenuPage,
    ::testing::Values(
        HelpPageCase{"HowToUseHelp", Asked::Item, "MnuHelpOnHelp", "how_to_use_help.html", false},
        HelpPageCase{"Contents", Asked::Item, "MnuHelpContents", "index.html", false},
        HelpPageCase{"Index", Asked::Item, "MnuHelpIndex", "index.html", true},
        HelpPageCase{"HowToPlay", Asked::Item, "MnuHowToPlay", "how_to_play.html", false},
        HelpPageCase{"F1InTheMainWindow", Asked::F1InMainWindow, nullptr, "index.html", false},
        HelpPageCase{"F1InTheOptionsDialog", Asked::F1InOptionsDialog, nullptr, "options.html",
                     false}),
    [](const auto& test) { return std::string(test.param.name); });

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
