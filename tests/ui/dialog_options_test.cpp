// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options dialog: what it shows when it opens, and what OK, Cancel, the level buttons and
// the keys do to the settings.

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalSpy>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "help_test_support.h"
#include "program_test_support.h"
#include "ui/windows/frm_options.h"

namespace kelmora {
namespace {

// Each test gets a fresh fixture, so it may change settings_ freely. The dialog works on that same
// object: tests set fields before Open() to choose what it shows, and read them afterwards to see
// what it stored.
class OptionsDialog : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the dialog exists before the defaults are
    // set here. The tests rely on it reading settings_ when it opens.
    OptionsDialog() { SetDefaultSettings(settings_); }

    // Finds a control by object name and type. A miss is recorded under its name but null is still
    // returned, because ASSERT_NE cannot be used in a function that returns a value.
    template <typename T>
    T* Control(const char* name) {
        T* control = dialog_.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QListWidget* List(const char* name) { return Control<QListWidget>(name); }
    // The parentheses belong to the object name: Level(1) looks up "OptLevel(1)". The temporary
    // byte array lives until the call ends, so the pointer into it stays valid that long.
    QRadioButton* Level(int i) {
        return Control<QRadioButton>(QStringLiteral("OptLevel(%1)").arg(i).toLatin1().constData());
    }
    // Gives an empty string when nothing is selected, so a comparison fails instead of
    // dereferencing null.
    QString Selected(const char* list) {
        QListWidget* l = List(list);
        return l->currentItem() ? l->currentItem()->text() : QString();
    }
    // Picks a value the way the player does: a click on its item.
    void ClickValue(const char* list, int value) {
        // The qualification is needed: inside the class the member of the same name hides the
        // shared helper.
        program_tests::ClickValue(dialog_, list, value);
    }
    void Click(const char* button) {
        QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
    }
    void Open() {
        dialog_.show();
        // A failure here leaves only Open(), not the test that called it.
        ASSERT_TRUE(dialog_.isVisible());
    }

    // Declared before dialog_, whose initialiser takes both settings_ and help_; destruction runs
    // in reverse, so the dialog goes first.
    Settings settings_;
    RecordingHelpSink help_;
    FrmOptions dialog_{settings_, help_};
};

// Compares only the fields named here; a setting added later must be added here too, or a change
// to it goes unnoticed.
bool SameSettings(const Settings& a, const Settings& b) {
    return a.Rows == b.Rows && a.Columns == b.Columns && a.HumanWinNumber == b.HumanWinNumber &&
           a.ComputerWinNumber == b.ComputerWinNumber && a.Level == b.Level &&
           a.AniSpeed == b.AniSpeed;
}

TEST_F(OptionsDialog, OpensWithTheDefaultSettings) {
    Open();
    // One-digit values are padded to two characters, hence the leading space.
    EXPECT_EQ(Selected("LstRows"), QStringLiteral(" 6"));
    EXPECT_EQ(Selected("LstColumns"), QStringLiteral(" 8"));
    EXPECT_EQ(Selected("LstHuman"), QStringLiteral(" 4"));
    EXPECT_EQ(Selected("LstComputer"), QStringLiteral(" 4"));
    EXPECT_TRUE(Level(0)->isChecked());
    EXPECT_EQ(Level(0)->text(), QStringLiteral("Beginner"));
    // focusWidget() names the child that holds the focus within the dialog, even if the window
    // itself is not active.
    EXPECT_EQ(dialog_.focusWidget(), List("LstRows"));
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Kelmora     Options"));
}

TEST_F(OptionsDialog, ClosesOnlyThroughItsButtons) {
    const Qt::WindowFlags flags = dialog_.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean that the player cannot resize the dialog.
    EXPECT_EQ(dialog_.minimumSize(), QSize(284, 298));
    EXPECT_EQ(dialog_.maximumSize(), QSize(284, 298));
}

TEST_F(OptionsDialog, ReopensWhereItWasLeft) {
    dialog_.Centre();
    Open();
    dialog_.move(30, 40);
    Click("CmdCancel");
    Open();
    // Centre() is called once, before the first opening; showing the dialog again must not move it
    // back there.
    EXPECT_EQ(dialog_.pos(), QPoint(30, 40));
}

// The dialog is not opened here, so the lists must be filled from construction on. Item i stands
// for the value i + 3.
TEST_F(OptionsDialog, ListsHoldTheEightValues) {
    const QStringList values = {" 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"};
    for (const char* name : {"LstRows", "LstColumns", "LstHuman", "LstComputer"}) {
        QListWidget* list = List(name);
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        EXPECT_EQ(texts, values) << name;
    }
}

// Unlike the list choices, which wait for OK, the level is written to the settings on the click
// itself.
TEST_F(OptionsDialog, ALevelButtonSetsTheLevelAtOnce) {
    Open();
    QTest::mouseClick(Level(1), Qt::LeftButton);
    EXPECT_EQ(settings_.Level, kIntermediate);
    EXPECT_TRUE(dialog_.isVisible());
}

TEST_F(OptionsDialog, CancelPutsTheLevelBack) {
    // Not the default level, so putting back the saved level can be told from resetting to
    // Beginner.
    settings_.Level = kIntermediate;
    Open();
    EXPECT_TRUE(Level(1)->isChecked());
    QTest::mouseClick(Level(2), Qt::LeftButton);
    EXPECT_EQ(settings_.Level, kExpert);
    Click("CmdCancel");
    EXPECT_EQ(settings_.Level, kIntermediate);
    EXPECT_FALSE(dialog_.isVisible());
}

TEST_F(OptionsDialog, OkKeepsTheClickedLevel) {
    Open();
    QTest::mouseClick(Level(2), Qt::LeftButton);
    Click("CmdOK");
    EXPECT_EQ(settings_.Level, kExpert);
    // SavedLevel() still holds the level from the opening, the one Cancel would have restored.
    EXPECT_EQ(dialog_.SavedLevel(), kBeginner);
    EXPECT_FALSE(dialog_.isVisible());
}

TEST_F(OptionsDialog, CancelDropsTheListChoicesAndTheNextOpeningShowsTheSettings) {
    const Settings before = settings_;
    Open();
    ClickValue("LstRows", 3);
    ClickValue("LstColumns", 10);
    ClickValue("LstHuman", 7);
    ClickValue("LstComputer", 9);
    // Shows that the clicks took effect, so Cancel really has something to drop.
    EXPECT_EQ(Selected("LstRows"), QStringLiteral(" 3"));
    Click("CmdCancel");
    EXPECT_TRUE(SameSettings(settings_, before));
    Open();
    EXPECT_EQ(Selected("LstRows"), QStringLiteral(" 6"));
    EXPECT_EQ(Selected("LstColumns"), QStringLiteral(" 8"));
    EXPECT_EQ(Selected("LstHuman"), QStringLiteral(" 4"));
    EXPECT_EQ(Selected("LstComputer"), QStringLiteral(" 4"));
}

TEST_F(OptionsDialog, OkWithoutChangeChangesNothing) {
    // Every value differs from its default, so a list that opened on the wrong item would make OK
    // store a wrong number.
    settings_.Rows = 10;
    settings_.Columns = 3;
    settings_.HumanWinNumber = 7;
    settings_.ComputerWinNumber = 5;
    settings_.Level = kExpert;
    const Settings before = settings_;
    Open();
    Click("CmdOK");
    EXPECT_TRUE(SameSettings(settings_, before));
}

TEST_F(OptionsDialog, ShowsTheCurrentSettingsEachTimeItOpens) {
    Open();
    Click("CmdCancel");
    settings_.Rows = 9;
    settings_.ComputerWinNumber = 10;
    settings_.Level = kExpert;
    Open();
    EXPECT_EQ(Selected("LstRows"), QStringLiteral(" 9"));
    EXPECT_EQ(Selected("LstComputer"), QStringLiteral("10"));
    EXPECT_TRUE(Level(2)->isChecked());
    // The level to restore is taken anew at each opening, not just at the first.
    EXPECT_EQ(dialog_.SavedLevel(), kExpert);
}

TEST_F(OptionsDialog, RegainingTheFocusDoesNotRefillIt) {
    // When the player comes back from another window (the help viewer, say), the window system
    // may show the dialog again; the choices made so far stay.
    Open();
    ClickValue("LstRows", 9);
    QShowEvent show;
    // A newly made event counts as sent by the program; this marks it as coming from the window
    // system. The cast below is needed because event() is public in QObject but protected in
    // QWidget, and the virtual call still reaches the dialog.
    QSpontaneKeyEvent::setSpontaneous(&show);
    // Delivered as the window system delivers it: sendEvent would clear the spontaneous mark.
    static_cast<QObject&>(dialog_).event(&show);
    EXPECT_EQ(Selected("LstRows"), QStringLiteral(" 9"));
}

TEST_F(OptionsDialog, EnterClicksOkWhileAListHasTheFocus) {
    Open();
    ClickValue("LstColumns", 5);
    // The key goes to the list, not to a button, so it has to travel on to OK.
    QTest::keyClick(List("LstColumns"), Qt::Key_Return);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(settings_.Columns, 5);
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
}

TEST_F(OptionsDialog, EscClicksCancelWhileAListHasTheFocus) {
    Open();
    QTest::mouseClick(Level(2), Qt::LeftButton);
    ClickValue("LstHuman", 3);
    QTest::keyClick(List("LstHuman"), Qt::Key_Escape);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(settings_.HumanWinNumber, 4);
    // Cancel undoes two kinds of change here: the level was already stored and is put back, while
    // the list choice was never stored.
    EXPECT_EQ(settings_.Level, kBeginner);
}

TEST_F(OptionsDialog, EnterOnTheCancelButtonCancels) {
    Open();
    ClickValue("LstRows", 4);
    Control<QPushButton>("CmdCancel")->setFocus();
    QTest::keyClick(Control<QPushButton>("CmdCancel"), Qt::Key_Return);
    EXPECT_FALSE(dialog_.isVisible());
    // Had Enter gone to OK in spite of the focus, Rows would now be 4.
    EXPECT_EQ(settings_.Rows, 6);
}

TEST_F(OptionsDialog, F1AsksForTheOptionsHelpContext) {
    Open();
    QTest::keyClick(List("LstRows"), Qt::Key_F1);
    QTest::keyClick(Level(0), Qt::Key_F1);
    EXPECT_EQ(help_.Topics,
              (std::vector<HelpTopic>{HelpTopic::OptionsDialog, HelpTopic::OptionsDialog}));
    EXPECT_TRUE(dialog_.isVisible());
}

TEST_F(OptionsDialog, IsUsableModally) {
    QSignalSpy finished(&dialog_, &QDialog::finished);
    // open() shows the dialog modally and returns at once, where exec() would block the test. The
    // spy is made first so that it catches the signal.
    dialog_.open();
    ClickValue("LstRows", 8);
    // Key_Enter is the keypad's key; the other tests press Key_Return.
    QTest::keyClick(List("LstRows"), Qt::Key_Enter);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.front().front().toInt(), QDialog::Accepted);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(settings_.Rows, 8);
}

TEST_F(OptionsDialog, EveryTextFitsItsControl) {
    Open();
    for (QWidget* w : dialog_.findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
                << button->objectName().toStdString();
        }
        if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w)) {
            // The size hint covers the radio button's indicator as well as its text.
            EXPECT_LE(w->sizeHint().width(), w->width()) << w->objectName().toStdString();
            EXPECT_LE(w->fontMetrics().height(), w->height()) << w->objectName().toStdString();
        }
        if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()) + 16, frame->width())
                << frame->objectName().toStdString();
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            const QRect view = list->viewport()->rect();
            for (int i = 0; i < list->count(); ++i) {
                const QRect item = list->visualItemRect(list->item(i));
                // Item rectangles are in viewport coordinates, so containment means that the whole
                // item shows without scrolling.
                EXPECT_TRUE(view.contains(item)) << list->objectName().toStdString() << " " << i;
                EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(i)->text()),
                          item.width())
                    << list->objectName().toStdString() << " " << i;
            }
        }
    }
}

// Each list's items stand for 3 to 10 in order: OK stores exactly the clicked value, checked at
// both ends of the list and at one value between, each from the default settings.
struct ListValueCase {
    // Both the list's object name and the name of the test case.
    const char* list;
    // A pointer to member lets one test body set a different field for each list.
    Int16 Settings::*setting;
    int middle;  // not the list's default value, so that storing it changes the setting
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListValueCase.
void PrintTo(const ListValueCase& c, std::ostream* os) {
    *os << c.list;
}

const ListValueCase kListValues[] = {
    {"LstRows", &Settings::Rows, 7},
    {"LstColumns", &Settings::Columns, 5},
    {"LstHuman", &Settings::HumanWinNumber, 6},
    {"LstComputer", &Settings::ComputerWinNumber, 8},
};

// OptionsDialog already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OptionsListValue : public OptionsDialog,
                         public ::testing::WithParamInterface<ListValueCase> {};

TEST_P(OptionsListValue, OkStoresTheClickedValue) {
    const ListValueCase& c = GetParam();
    for (int value : {3, c.middle, 10}) {
        SCOPED_TRACE(::testing::Message() << c.list << " " << value);
        // The round before stored its value, and the same dialog is used again, so the defaults
        // are put back before each opening.
        SetDefaultSettings(settings_);
        Settings expected = settings_;
        // Only the one field changes: for LstRows and 7, Rows is expected to be 7 while Columns
        // stays 8 and both win numbers 4. A value stored in the wrong field fails too.
        expected.*c.setting = static_cast<Int16>(value);
        Open();
        ClickValue(c.list, value);
        Click("CmdOK");
        EXPECT_TRUE(SameSettings(settings_, expected))
            << "rows " << settings_.Rows << " columns " << settings_.Columns << " human "
            << settings_.HumanWinNumber << " computer " << settings_.ComputerWinNumber;
    }
}

INSTANTIATE_TEST_SUITE_P(EachList, OptionsListValue, ::testing::ValuesIn(kListValues),
                         [](const auto& test) { return std::string(test.param.list); });

}  // namespace
}  // namespace kelmora
