// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menu bar: captions, enabled states, the speed marks and what each item does.

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "ui/board/status_panels.h"
#include "ui/drawing/picture_surface.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

// Checks the menu bar by finding items by object name in a loaded window, triggering them or
// pressing their keys, and reading the outcome from the settings, the game state or the window's
// signals. Loading leaves the three top menus disabled until EnableMenus is called. Triggering an
// item directly works before that, but its shortcut must wait, so the shortcut tests show and
// activate the window and press each key both before and after enabling.
class WindowMenus : public ::testing::Test {
  protected:
    void SetUp() override { window.Load(); }

    // A missing item is reported by name and null is returned; the fatal form of the check cannot
    // be used in a function that returns a value.
    QAction* Item(const char* name) {
        auto* item = window.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item;
    }
    QMenu* Menu(const char* name) {
        auto* menu = window.findChild<QMenu*>(QString::fromLatin1(name));
        EXPECT_NE(menu, nullptr) << name;
        return menu;
    }
    // Collects every marked speed instead of the first, so comparing with a list of one proves
    // both that the right item is marked and that no other is.
    std::vector<int> CheckedSpeeds() {
        std::vector<int> checked;
        for (int i = 1; i <= 4; ++i) {
            if (Item(QStringLiteral("MnuAniSpeed%1").arg(i).toLatin1().constData())->isChecked()) {
                checked.push_back(i);
            }
        }
        return checked;
    }

    Settings settings;
    ClockSeededRandom random;
    FrmMain window{settings, LoadPictures(), random};
};

TEST_F(WindowMenus, CaptionsInOrderWithSeparators) {
    // Separators become a dash, so comparing the lists checks their places along with the order of
    // the captions.
    auto captions = [](QMenu* menu) {
        QStringList texts;
        for (QAction* a : menu->actions()) texts << (a->isSeparator() ? "-" : a->text());
        return texts;
    };
    QStringList top;
    for (QAction* a : window.menuBar()->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"&Game", "&Animation Speed", "&Help"}));
    EXPECT_EQ(captions(Menu("MnuGame")), (QStringList{"&New", "-", "&Options...", "-", "E&xit"}));
    EXPECT_EQ(captions(Menu("MnuAniSpeedMain")),
              (QStringList{"&Low", "&Medium", "&High", "&Extreme"}));
    EXPECT_EQ(captions(Menu("MnuHelp")), (QStringList{"&How to use Help", "&Contents", "&Index",
                                                      "How to &play", "-", "&About..."}));
    EXPECT_EQ(Item("MnuHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(window.windowTitle(), "Kelmora  [Beginner]");
}

TEST_F(WindowMenus, TopMenusStayDisabledUntilEnabled) {
    for (const char* name : {"MnuGame", "MnuAniSpeedMain", "MnuHelp"}) {
        // This is the action that stands for the menu in the bar. Its state is separate from that
        // of the items inside, as MnuOptions shows below.
        EXPECT_FALSE(Menu(name)->menuAction()->isEnabled()) << name;
    }
    EXPECT_TRUE(Item("MnuOptions")->isEnabled());  // the load's NewGame enabled it
    window.EnableMenus();
    for (const char* name : {"MnuGame", "MnuAniSpeedMain", "MnuHelp"}) {
        EXPECT_TRUE(Menu(name)->menuAction()->isEnabled()) << name;
    }
}

TEST_F(WindowMenus, ExactlyOneSpeedCarriesTheMark) {
    EXPECT_EQ(CheckedSpeeds(), std::vector<int>{2});
    EXPECT_EQ(settings.AniSpeed, 2);
    Item("MnuAniSpeed4")->trigger();
    EXPECT_EQ(CheckedSpeeds(), std::vector<int>{4});
    EXPECT_EQ(settings.AniSpeed, 4);
    // Triggering a checkable action on its own would toggle it, so a second trigger could clear
    // the mark and leave no speed chosen.
    Item("MnuAniSpeed4")->trigger();  // the item already marked
    EXPECT_EQ(CheckedSpeeds(), std::vector<int>{4});
    EXPECT_EQ(settings.AniSpeed, 4);
    Item("MnuAniSpeed1")->trigger();
    EXPECT_EQ(CheckedSpeeds(), std::vector<int>{1});
    EXPECT_EQ(settings.AniSpeed, 1);
}

// An unchecked speed item looks exactly like an item that cannot be checked at all (no empty box
// in front of it, the text in the same place); the checked one shows its mark.
TEST_F(WindowMenus, OnlyTheCheckedSpeedItemShowsAMark) {
    QMenu* menu = Menu("MnuAniSpeedMain");
    // The menu has not been shown, so it gets its full size here before single items are cut out
    // of its picture.
    menu->adjustSize();
    const auto look = [menu](QAction* item) {
        return menu->grab(menu->actionGeometry(item)).toImage();
    };
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        QAction* item = Item(QStringLiteral("MnuAniSpeed%1").arg(i).toLatin1().constData());
        const bool checked = item->isChecked();
        const QImage asShown = look(item);
        // Compares the item with itself made uncheckable for a moment, so text, font and place in
        // the menu are the same and only the mark can differ. The checked state was read
        // beforehand and is put back, so later rounds see the menu unchanged.
        item->setCheckable(false);
        const QImage unmarkable = look(item);
        item->setCheckable(true);
        item->setChecked(checked);
        if (checked) {
            EXPECT_NE(asShown, unmarkable);
        } else {
            EXPECT_EQ(asShown, unmarkable);
        }
    }
}

TEST_F(WindowMenus, NewStartsAgainFromAFallingPiece) {
    // The computer drops its first piece at once, so New arrives while the timer is running and
    // has to stop it.
    FrmMainTestAccess::Flow(window).StarterChosen(StartPanel::Computer);
    ASSERT_TRUE(FrmMainTestAccess::TmrBounce(window).isActive());
    Item("MnuNew")->trigger();
    EXPECT_FALSE(FrmMainTestAccess::TmrBounce(window).isActive());
    EXPECT_TRUE(Item("MnuOptions")->isEnabled());
    // The empty braces give an array of zeros: the piece that was falling no longer counts in any
    // column.
    EXPECT_EQ(FrmMainTestAccess::State(window).ColHeight, (std::array<Int16, kMaxColumns>{}));
    EXPECT_TRUE(
        SameImage(VisibleBoard(window), ExpectedBoard(FrmMainTestAccess::State(window), settings)));
}

TEST_F(WindowMenus, ItemsForOtherWindowsAndHelpAreSignalled) {
    window.EnableMenus();
    QSignalSpy options(&window, &FrmMain::optionsRequested);
    QSignalSpy about(&window, &FrmMain::aboutRequested);
    QSignalSpy help(&window, &FrmMain::helpRequested);
    Item("MnuOptions")->trigger();
    Item("MnuAbout")->trigger();
    Item("MnuHelpOnHelp")->trigger();
    Item("MnuHelpContents")->trigger();
    Item("MnuHelpIndex")->trigger();
    Item("MnuHowToPlay")->trigger();
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(about.count(), 1);
    ASSERT_EQ(help.count(), 4);
    // The spy keeps the signals in the order they were sent, so entry 0 belongs to the first help
    // item triggered and entry 3 to the last.
    EXPECT_EQ(help[0][0].value<HelpTopic>(), HelpTopic::HowToUseHelp);
    EXPECT_EQ(help[1][0].value<HelpTopic>(), HelpTopic::Contents);
    EXPECT_EQ(help[2][0].value<HelpTopic>(), HelpTopic::Index);
    EXPECT_EQ(help[3][0].value<HelpTopic>(), HelpTopic::HowToPlay);
}

TEST_F(WindowMenus, F1AsksForTheContentsOnlyOnceTheHelpMenuIsEnabled) {
    window.show();
    // Qt matches shortcuts only for the active window, so without this wait the missing signal
    // below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy help(&window, &FrmMain::helpRequested);
    QTest::keyClick(&window, Qt::Key_F1);
    // F1 belongs to an item of the Help menu, and Qt does not act on a menu item's shortcut while
    // the menu holding it is disabled.
    EXPECT_EQ(help.count(), 0);
    window.EnableMenus();
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help[0][0].value<HelpTopic>(), HelpTopic::Contents);
}

TEST_F(WindowMenus, DesktopKeysForNewAndQuitFollowTheGameMenu) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Choosing a starter turns the panels off and a new game turns them on again, so their state
    // tells whether the key for New has worked.
    FrmMainTestAccess::Flow(window).StarterChosen(StartPanel::Human);
    QTest::keySequence(&window, QKeySequence::New);
    EXPECT_FALSE(FrmMainTestAccess::StatusBar1(window)->isEnabled());  // no new game yet
    window.EnableMenus();
    QTest::keySequence(&window, QKeySequence::New);
    EXPECT_TRUE(FrmMainTestAccess::StatusBar1(window)->isEnabled());
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);  // Quit on every Linux desktop
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace kelmora::window_tests
