// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game keys reach the game as the window system delivers them (to the active window's focus)
// right after the start-up and after each of the boxes has closed again.

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "program_test_support.h"
#include "ui/board/status_panels.h"
#include "ui/drawing/picture_surface.h"

namespace kelmora::program_tests {
namespace {

class ProgramKeys : public ProgramTest {
  protected:
    void SetUp() override { StartUp(); }

    // A key typed on the keyboard: the window system hands it to the active window, which hands
    // it to its focus widget. (On the offscreen platform the last native part of a window shown
    // counts as the focus window, so the key is given to the main window's own.)
    void Type(Qt::Key key) {
        ASSERT_EQ(QApplication::activeWindow(), &Main());
        QTest::keyClick(Main().windowHandle(), key);
    }

    // H chooses the human and Right moves the marker: the keys have reached the game.
    void ExpectKeysReachTheGame() {
        // The main window is active again once the events of the closing have been handled.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Main(); }));
        Type(Qt::Key_H);
        EXPECT_EQ(FrmMainTestAccess::StatusBar1(Main())->Bevel(1), PanelBevel::Inset);
        Type(Qt::Key_Right);
        EXPECT_EQ(FrmMainTestAccess::State(Main()).MarkerCol, 1);
        EXPECT_EQ(QApplication::focusWidget(), FrmMainTestAccess::View(Main()).PicTop());
    }
};

TEST_F(ProgramKeys, ReachTheGameOnceTheStartBoxIsConfirmed) {
    ExpectKeysReachTheGame();
}

TEST_F(ProgramKeys, ReachTheGameAfterTheAboutBox) {
    Item("MnuAbout")->trigger();
    QTest::mouseClick(StartOk(), Qt::LeftButton);
    ExpectKeysReachTheGame();
}

TEST_F(ProgramKeys, ReachTheGameAfterTheOptionsDialog) {
    ThroughOptions([](FrmOptions&) {}, "CmdOK");
    ExpectKeysReachTheGame();
}

TEST_F(ProgramKeys, ReachTheGameAfterTheOptionsDialogChangedTheBoard) {
    ThroughOptions([](FrmOptions& dialog) { ClickValue(dialog, "LstColumns", 5); }, "CmdOK");
    ASSERT_EQ(FrmMainTestAccess::View(Main()).PicTop()->width(), 5 * 36);
    ExpectKeysReachTheGame();
    Type(Qt::Key_End);
    EXPECT_EQ(FrmMainTestAccess::State(Main()).MarkerCol, 4);
}

}  // namespace
}  // namespace kelmora::program_tests
