// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options dialog's lists as a screen reader finds them: Tab into a list tells the chosen
// item, with its value, as focused; a closed dialog leaves no item focused. The level buttons
// tell their frame and description once, as the keyboard comes to them.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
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

using LevelButtons = OptionsLists;

// Qt would have each button labelled by its frame "Level", which a screen reader reads before
// every button the arrow keys come to; the frame is their parent only, which it names once.
TEST_F(LevelButtons, AreNotLabelledByTheirFrame) {
    for (QRadioButton* button : options.findChildren<QRadioButton*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(iface->role(), QAccessible::RadioButton);
        EXPECT_EQ(iface->text(QAccessible::Name), button->text());
        EXPECT_TRUE(iface->relations(QAccessible::Label).isEmpty()) << button->text().toStdString();
        EXPECT_EQ(iface->parent()->text(QAccessible::Name), QStringLiteral("Level"));
        EXPECT_TRUE(iface->state().checkable);
        EXPECT_EQ(iface->state().checked, button->isChecked());
    }
}

// The description with the button Tab comes to, not again with each button the arrows come to.
TEST_F(LevelButtons, TellTheirDescriptionAsTheKeyboardComesToThem) {
    auto* beginner = options.findChild<QRadioButton*>(QStringLiteral("OptLevel(0)"));
    auto* intermediate = options.findChild<QRadioButton*>(QStringLiteral("OptLevel(1)"));
    const auto description = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };
    List("LstComputer")->setFocus();
    QTest::keyClick(List("LstComputer"), Qt::Key_Tab);
    ASSERT_TRUE(beginner->hasFocus());
    EXPECT_EQ(description(beginner), QStringLiteral("The level at which the computer plays"));
    QTest::keyClick(beginner, Qt::Key_Down);
    ASSERT_TRUE(intermediate->hasFocus());
    EXPECT_TRUE(intermediate->isChecked());
    EXPECT_TRUE(description(intermediate).isEmpty()) << description(intermediate).toStdString();
    // Back from outside the frame: told again.
    QTest::keyClick(intermediate, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(intermediate->hasFocus());
    EXPECT_EQ(description(intermediate), QStringLiteral("The level at which the computer plays"));
}

}  // namespace
}  // namespace kelmora::access_tests
