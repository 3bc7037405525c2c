// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tab reaches the status panels one after the other while they take clicks, and Space clicks the
// one with the keyboard; a screen reader is told which button has the focus.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "screen_reader.h"
#include "tests/ui/test_access.h"
#include "ui/board/status_panels.h"
#include "ui/drawing/picture_surface.h"
#include "ui/drawing/pictures.h"
#include "ui/windows/frm_main.h"
#include "window_test_support.h"

namespace kelmora::access_tests {
namespace {

class PanelKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(window_tests::ShownReadyToPlay(main));
        Band()->setFocus();
        reader.Forget();
    }
    StatusPanels* Bar() { return FrmMainTestAccess::StatusBar1(main); }
    QWidget* Band() { return FrmMainTestAccess::View(main).PicTop(); }
    QAccessibleInterface* Button(int index) {
        return QAccessible::queryAccessibleInterface(Bar())->child(index - 1);
    }
    // A key, and what it sets going.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    // Which button a screen reader finds focused, 0 for none.
    int FocusedButton() {
        for (int i = 1; i <= 2; ++i) {
            if (Button(i)->state().focused) return i;
        }
        return 0;
    }

    ScreenReader reader;
    Settings settings;
    ClockSeededRandom random;
    FrmMain main{settings, LoadPictures(), random};
};

TEST_F(PanelKeys, TabGoesFromTheBandToEachButtonAndBack) {
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Bar()->hasFocus());
    EXPECT_EQ(FocusedButton(), 1);
    EXPECT_EQ(reader.Count(QAccessible::Focus, QStringLiteral("Human begins")), 1);
    // The button is told of after the bar, so that the screen reader takes it for the focus.
    EXPECT_EQ(reader.Last(QAccessible::Focus), QStringLiteral("Human begins"));

    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedButton(), 2);
    EXPECT_EQ(reader.Count(QAccessible::Focus, QStringLiteral("Computer begins")), 1);
    EXPECT_EQ(reader.Last(QAccessible::Focus), QStringLiteral("Computer begins"));

    Press(Qt::Key_Tab);
    EXPECT_TRUE(Band()->hasFocus());
    EXPECT_EQ(FocusedButton(), 0);

    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedButton(), 2);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedButton(), 1);
    // The buttons can be pressed, so they are focusable.
    EXPECT_TRUE(Button(2)->state().focusable);
}

TEST_F(PanelKeys, SpaceClicksTheButtonWithTheKeyboardAndTheBandTakesTheFocus) {
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    EXPECT_EQ(Bar()->Bevel(2), PanelBevel::Inset);
    EXPECT_EQ(Bar()->Bevel(1), PanelBevel::Raised);
    EXPECT_FALSE(Bar()->isEnabled());
    EXPECT_TRUE(Band()->hasFocus());
    // A disabled bar is out of Tab's reach.
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Band()->hasFocus());
    EXPECT_FALSE(Button(1)->state().focusable);
}

// Whichever button started the game, the keyboard goes back to the band, never to the other,
// disabled button.
TEST_F(PanelKeys, EnterOnEitherButtonGivesTheBandTheFocus) {
    for (int button = 1; button <= 2; ++button) {
        FrmMainTestAccess::Flow(main).NewGame();
        Band()->setFocus();
        for (int i = 0; i < button; ++i) Press(Qt::Key_Tab);
        ASSERT_EQ(FocusedButton(), button);
        Press(Qt::Key_Return);
        EXPECT_FALSE(Bar()->isEnabled()) << button;
        EXPECT_TRUE(Band()->hasFocus()) << button;
        EXPECT_EQ(FocusedButton(), 0) << button;
        EXPECT_EQ(reader.Last(QAccessible::Focus), QStringLiteral("Column chooser")) << button;
    }
}

TEST_F(PanelKeys, TheLettersStillWorkWithTheBarFocused) {
    Press(Qt::Key_Tab);
    Press(Qt::Key_H);
    EXPECT_EQ(Bar()->Bevel(1), PanelBevel::Inset);
}

}  // namespace
}  // namespace kelmora::access_tests
