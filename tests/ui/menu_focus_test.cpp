// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Once a menu of the main window has closed, a screen reader is told that the band has the
// keyboard again (Qt tells it nothing, as the band never lost the keyboard); the news of the
// menu's command leaves out what the band's description, read with the focus, says.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "screen_reader.h"
#include "tests/ui/test_access.h"
#include "ui/drawing/picture_surface.h"
#include "ui/drawing/pictures.h"
#include "ui/windows/frm_main.h"
#include "window_test_support.h"

namespace kelmora::access_tests {
namespace {

class MenuFocus : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(window_tests::ShownReadyToPlay(main));
        FrmMainTestAccess::View(main).PicTop()->setFocus();
        QCoreApplication::processEvents();
    }
    QMenu* Game() { return main.findChild<QMenu*>(QStringLiteral("MnuGame")); }
    // F10 opens the Game menu at New.
    void OpenGameMenu() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Game()->isVisible(); }));
        QCoreApplication::processEvents();
        reader.Forget();
    }
    // Until the menu has closed and what it set going has been told.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    ScreenReader reader;
    Settings settings;
    ClockSeededRandom random;
    FrmMain main{settings, LoadPictures(), random};
};

TEST_F(MenuFocus, AMenuClosedWithoutACommandGivesTheBandTheFocusAgain) {
    OpenGameMenu();
    Game()->close();
    Settle();
    EXPECT_EQ(reader.Last(QAccessible::Focus), QStringLiteral("Column chooser"));
}

TEST_F(MenuFocus, NewFromTheMenuSaysNewGameAndTheBandTellsWhoBegins) {
    QTest::keyClick(&main, Qt::Key_H);
    Settle();
    OpenGameMenu();
    QTest::keyClick(Game(), Qt::Key_Return);
    Settle();
    EXPECT_FALSE(Game()->isVisible());
    EXPECT_EQ(reader.Last(QAccessible::Focus), QStringLiteral("Column chooser"));
    // "Choose who begins" is the band's description, which is read with its focus: the news
    // does not say it too.
    EXPECT_EQ(reader.Last(QAccessible::ObjectShow), QStringLiteral("New game."));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(FrmMainTestAccess::View(main).PicTop())
                  ->text(QAccessible::Description),
              QStringLiteral("Choose who begins: H for you, C for the computer."));
}

}  // namespace
}  // namespace kelmora::access_tests
