// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status panels' buttons as a screen reader finds them in each state: what the bar and each
// button say they do, whether a button offers its press, and the change of a panel's text.

#include <gtest/gtest.h>
#include <QAccessible>
#include <ostream>
#include <string>

#include "screen_reader.h"
#include "tests/ui/test_access.h"
#include "ui/board/status_panels.h"
#include "ui/drawing/pictures.h"
#include "ui/windows/frm_main.h"

namespace kelmora::access_tests {
namespace {

// Each row of kCases puts the bar into one state directly, by its enabled flag and two bevels,
// without playing a game, and the parameterised test then reads the bar and its buttons back
// through Qt's accessibility interfaces. Panels supplies a loaded but unshown main window for
// this. The other test works the opposite way: it changes a setting, lets the main window rewrite
// its texts and counts the announcements that the reader collected.
struct PanelsCase {
    const char* name;
    bool enabled;
    PanelBevel human, computer;
    const char* bar;
    const char* humanButton;
    const char* computerButton;
};

// The 4 in the button texts is the win number in freshly constructed Settings, which the fixture
// leaves alone, so another default there means new texts here.
const PanelsCase kCases[] = {
    {"BeforeAGame", true, PanelBevel::Raised, PanelBevel::Raised,
     "Before a game, press H to begin yourself or C to let the computer begin.",
     "Human 4: Click or press H to begin yourself.",
     "Computer 4: Click or press C to let the computer begin."},
    {"HumanBegan", false, PanelBevel::Inset, PanelBevel::Raised,
     "You began this game. After Game, New you choose again.", "Human 4: began this game.",
     "Computer 4: can be chosen before the next game."},
    {"ComputerBegan", false, PanelBevel::Raised, PanelBevel::Inset,
     "The computer began this game. After Game, New you choose again.",
     "Human 4: can be chosen before the next game.", "Computer 4: began this game."},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PanelsCase.
void PrintTo(const PanelsCase& c, std::ostream* os) {
    *os << c.name;
}

class Panels : public ::testing::Test {
  protected:
    void SetUp() override { main.Load(); }
    StatusPanels& Bar() { return *FrmMainTestAccess::StatusBar1(main); }
    // Index 0 is the bar itself and 1 and 2 are its buttons, numbered as SetBevel numbers them;
    // accessible children count from 0, so button 2 is child(1).
    QAccessibleInterface* Of(int index) {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&Bar());
        return index == 0 ? bar : bar->child(index - 1);
    }

    ScreenReader reader;
    // Must be declared before main, which is built with it and still reads it when a test changes
    // it later.
    Settings settings;
    ClockSeededRandom random;
    FrmMain main{settings, LoadPictures(), random};
};

class PanelsInState : public Panels, public ::testing::WithParamInterface<PanelsCase> {};

TEST_P(PanelsInState, SayWhatTheyDoAndOfferPressOnlyWhileEnabled) {
    const PanelsCase& c = GetParam();
    Bar().setEnabled(c.enabled);
    Bar().SetBevel(1, c.human);
    Bar().SetBevel(2, c.computer);
    EXPECT_EQ(Of(0)->text(QAccessible::Description).toStdString(), c.bar);
    EXPECT_EQ(Of(1)->text(QAccessible::Description).toStdString(), c.humanButton);
    EXPECT_EQ(Of(2)->text(QAccessible::Description).toStdString(), c.computerButton);
    for (int i = 1; i <= 2; ++i) {
        QAccessibleActionInterface* actions = Of(i)->actionInterface();
        ASSERT_NE(actions, nullptr);
        const QStringList press{QAccessibleActionInterface::pressAction()};
        // A disabled button still has an action interface, but that interface lists no action.
        EXPECT_EQ(actions->actionNames(), c.enabled ? press : QStringList{}) << i;
        EXPECT_EQ(actions->keyBindingsForAction(press.front()).isEmpty(), !c.enabled) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(StatusPanels, PanelsInState, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

using PanelText = Panels;

TEST_F(PanelText, ChangeIsToldForThatButtonAlone) {
    reader.Forget();
    // Only the computer's number moves, from 4 to 6, so the human's description stays the same and
    // must not be announced.
    settings.ComputerWinNumber = 6;
    main.ShowSettingsInTexts();
    EXPECT_EQ(reader.Count(QAccessible::DescriptionChanged, QStringLiteral("Computer begins")), 1);
    EXPECT_EQ(reader.Count(QAccessible::DescriptionChanged, QStringLiteral("Human begins")), 0);
    EXPECT_TRUE(Of(2)->text(QAccessible::Description).startsWith(QStringLiteral("Computer 6:")));
}

}  // namespace
}  // namespace kelmora::access_tests
