// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// F10 opens the main window's menu bar, as on the desktop's other programs; a menu opened by Alt
// and its letter stays open when the Alt press comes after it, as a listening screen reader has
// Qt deliver it.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

class MenuBarKey : public ::testing::Test {
  protected:
    void SetUp() override {
        window.Load();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QMenu* Game() { return window.findChild<QMenu*>(QStringLiteral("MnuGame")); }

    Settings settings;
    ClockSeededRandom random;
    FrmMain window{settings, LoadPictures(), random};
};

TEST_F(MenuBarKey, F10OpensTheGameMenuAtItsFirstItemOnceTheMenusAreEnabled) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
    EXPECT_FALSE(Game()->isVisible());

    window.EnableMenus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(window.menuBar()->activeAction(), Game()->menuAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Game()->isVisible(); }));
    ASSERT_NE(Game()->activeAction(), nullptr);
    EXPECT_EQ(Game()->activeAction()->text(), QStringLiteral("&New"));
    Game()->close();
}

TEST_F(MenuBarKey, AMenuOpenedByAltAndItsLetterStaysOpenWhenTheAltPressComesLate) {
    window.EnableMenus();
    // Alt held and G pressed: the shortcut opens the Game menu.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game()->isVisible(); }));
    // The press of Alt that began the shortcut, handed on by the screen reader after it.
    QTest::keyPress(Game(), Qt::Key_Alt);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Game()->isVisible());
    QTest::keyRelease(Game(), Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(Game()->isVisible());
    // A lone Alt pressed later closes the menu, as ever.
    QTest::keyPress(Game(), Qt::Key_Alt);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Game()->isVisible());
}

}  // namespace
}  // namespace kelmora::window_tests
