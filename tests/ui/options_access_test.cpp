// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options dialog's lists as a screen reader finds them: Tab into a list tells the chosen
// item, with its value, as focused; a closed dialog leaves no item focused.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "help_test_support.h"
#include "screen_reader.h"
#include "ui/windows/frm_options.h"

namespace kelmora::access_tests {
namespace {

class OptionsLists : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDefaultSettings(settings);
        settings.Columns = 9;
        options.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
    }
    QListWidget* List(const char* name) {
        return options.findChild<QListWidget*>(QString::fromLatin1(name));
    }

    // How many items of the four lists a screen reader finds focused.
    int FocusedItems() {
        int focused = 0;
        for (const char* name : {"LstRows", "LstColumns", "LstHuman", "LstComputer"}) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List(name));
            for (int i = 0; i < list->childCount(); ++i) {
                if (list->child(i)->state().focused) ++focused;
            }
        }
        return focused;
    }

    ScreenReader reader;
    Settings settings;
    RecordingHelpSink help;
    FrmOptions options{settings, help};
};

TEST_F(OptionsLists, TabIntoAListTellsItsChosenItemFocused) {
    QListWidget* columns = List("LstColumns");
    reader.Forget();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(columns->hasFocus());
    QCoreApplication::processEvents();
    // Nine columns is the item of row 6 (the values start at 3).
    EXPECT_EQ(reader.Count(QAccessible::Focus, columns, 6), 1);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(columns)->child(6);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name).trimmed(), QStringLiteral("9"));
}

TEST_F(OptionsLists, AfterOkOrCancelNoItemReportsTheFocus) {
    for (const char* button : {"CmdOK", "CmdCancel"}) {
        options.show();
        EXPECT_GT(FocusedItems(), 0) << button;
        QTest::mouseClick(options.findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
        ASSERT_FALSE(options.isVisible());
        EXPECT_EQ(FocusedItems(), 0) << button;
        // The chosen values stay for OK to store.
        EXPECT_EQ(settings.Columns, 9);
    }
}

// A list that Tab brings the keyboard to shows a focus mark in its chosen item; one given the
// focus by a click looks as it always did.
TEST_F(OptionsLists, TabIntoAListShowsAFocusMarkInItsChosenItemAndAClickDoesNot) {
    QListWidget* columns = List("LstColumns");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(columns->hasFocus());
    const QImage byTab = columns->grab().toImage();

    QTest::keyClick(columns, Qt::Key_Backtab);
    ASSERT_FALSE(columns->hasFocus());
    const QRect chosen = columns->visualItemRect(columns->item(6));
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, chosen.center());
    ASSERT_TRUE(columns->hasFocus());
    ASSERT_EQ(columns->currentRow(), 6);
    const QImage byClick = columns->grab().toImage();

    // The two differ, and only inside the chosen item.
    const QRect item = chosen.translated(columns->viewport()->pos());
    int differing = 0;
    for (int y = 0; y < byTab.height(); ++y) {
        for (int x = 0; x < byTab.width(); ++x) {
            if (byTab.pixel(x, y) == byClick.pixel(x, y)) continue;
            ++differing;
            EXPECT_TRUE(item.contains(QPoint(x, y))) << x << ", " << y;
        }
    }
    EXPECT_GT(differing, 0);
}

}  // namespace
}  // namespace kelmora::access_tests
