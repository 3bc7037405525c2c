// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the windows: every control named, the two status panels as
// buttons with their states and a press action, and a board description that follows the game
// and is announced when it changes.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "help_test_support.h"
#include "screen_reader.h"
#include "tests/ui/test_access.h"
#include "ui/board/status_panels.h"
#include "ui/drawing/picture_surface.h"
#include "ui/drawing/pictures.h"
#include "ui/windows/frm_main.h"
#include "ui/windows/frm_options.h"
#include "ui/windows/frm_start.h"

namespace kelmora::access_tests {
namespace {

// The three windows, as the program makes them.
class Windows : public ::testing::Test {
  protected:
    void SetUp() override { main.Load(); }

    static QAccessibleInterface* Of(QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(iface, nullptr);
        return iface;
    }
    static QString Text(QObject* object, QAccessible::Text t) { return Of(object)->text(t); }

    QAccessibleInterface* Panel(int index) {
        return Of(FrmMainTestAccess::StatusBar1(main))->child(index - 1);
    }
    QWidget* Band() { return FrmMainTestAccess::View(main).PicTop(); }
    QWidget* Board() { return FrmMainTestAccess::View(main).PicVeld(); }

    // The descriptions are told once the event that changed the board has been handled.
    static void HandleEvents() { QCoreApplication::processEvents(); }

    // The human's move into col, and the computer's reply; every tick is an event of its own, as
    // TmrBounce's are.
    void DropInto(int col) {
        FrmMainTestAccess::Flow(main).PointerMoved(col * 36 + 18);
        QTest::keyClick(&main, Qt::Key_Space);
        HandleEvents();
        for (int guard = 0; FrmMainTestAccess::TmrBounce(main).isActive() && guard < 2000;
             ++guard) {
            main.TmrBounceTimer();
            HandleEvents();
        }
        ASSERT_FALSE(FrmMainTestAccess::TmrBounce(main).isActive());
    }

    ScreenReader reader;
    Settings settings;
    ClockSeededRandom random;
    FrmMain main{settings, LoadPictures(), random};
    FrmStart start;
    RecordingHelpSink help;
    FrmOptions options{settings, help};
};

// What a walk over a window finds: the window itself, every control the keyboard can reach (hidden
// ones too, such as the start box's OK before the game has loaded) and every picture.
std::vector<QWidget*> ReadableParts(QWidget& window) {
    std::vector<QWidget*> parts{&window};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        const bool picture = label != nullptr && !label->pixmap().isNull();
        if (w->focusPolicy() != Qt::NoFocus || picture) {
            parts.push_back(w);
        }
    }
    return parts;
}

std::string Called(const QWidget* w) {
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
}

using AccessibleNames = Windows;

// Every part of the three windows a screen reader user meets has a name; every control that
// chooses something (all but the push buttons, whose text says what they do) a description too.
TEST_F(AccessibleNames, EveryWindowControlAndPictureHasOne) {
    HandleEvents();
    QWidget* const windows[] = {&main, &start, &options};
    for (QWidget* window : windows) {
        const std::vector<QWidget*> parts = ReadableParts(*window);
        EXPECT_GT(parts.size(), 1u) << Called(window);
        for (QWidget* part : parts) {
            EXPECT_FALSE(Text(part, QAccessible::Name).isEmpty()) << Called(part);
            const bool chooses = part->focusPolicy() != Qt::NoFocus && part != window &&
                                 qobject_cast<QPushButton*>(part) == nullptr;
            if (chooses) {
                EXPECT_FALSE(Text(part, QAccessible::Description).isEmpty()) << Called(part);
            }
        }
    }
}

// The game's own parts: the band and the panels are called as the help calls them, the board and
// the status bar by what they are.
TEST_F(AccessibleNames, TheGamesOwnPartsHaveTheirNames) {
    HandleEvents();
    EXPECT_EQ(Text(Band(), QAccessible::Name).toStdString(), "Column chooser");
    EXPECT_EQ(Text(Board(), QAccessible::Name).toStdString(), "Board");
    EXPECT_EQ(Text(FrmMainTestAccess::StatusBar1(main), QAccessible::Name).toStdString(),
              "Who begins");
    ASSERT_NE(Panel(1), nullptr);
    ASSERT_NE(Panel(2), nullptr);
    EXPECT_EQ(Panel(1)->text(QAccessible::Name).toStdString(), "Human begins");
    EXPECT_EQ(Panel(2)->text(QAccessible::Name).toStdString(), "Computer begins");
    // The board, the band and the status bar describe what they show.
    for (QWidget* described :
         {Band(), Board(), static_cast<QWidget*>(FrmMainTestAccess::StatusBar1(main))}) {
        EXPECT_FALSE(Text(described, QAccessible::Description).isEmpty()) << Called(described);
    }
    // The start box tells the program's name and version once, through its title, which a screen
    // reader reads with the box: no description says them again.
    EXPECT_EQ(Text(&start, QAccessible::Name).toStdString(), "Kelmora");
    EXPECT_TRUE(Text(&start, QAccessible::Description).isEmpty());
    auto* title = start.findChild<QLabel*>(QStringLiteral("LblTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(Text(title, QAccessible::Name).contains(QStringLiteral(KELMORA_VERSION)))
        << Text(title, QAccessible::Name).toStdString();
}

using StatusPanelButtons = Windows;

TEST_F(StatusPanelButtons, AreTwoButtonsEnabledWhileTheStarterIsChosen) {
    QAccessibleInterface* bar = Of(FrmMainTestAccess::StatusBar1(main));
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    ASSERT_EQ(bar->childCount(), 2);
    const char* const names[] = {"Human begins", "Computer begins"};
    const char* const keys[] = {"H", "C"};
    for (int i = 1; i <= 2; ++i) {
        QAccessibleInterface* panel = Panel(i);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->text(QAccessible::Name).toStdString(), names[i - 1]);
        EXPECT_EQ(panel->text(QAccessible::Accelerator).toStdString(), keys[i - 1]);
        EXPECT_EQ(panel->role(), QAccessible::Button);
        EXPECT_EQ(panel->parent(), bar);
        EXPECT_EQ(bar->indexOfChild(panel), i - 1);
        EXPECT_FALSE(panel->state().disabled);
        EXPECT_FALSE(panel->state().checked);
        // The description shows the panel's own text, with the winning number.
        EXPECT_TRUE(
            panel->text(QAccessible::Description)
                .startsWith(FrmMainTestAccess::StatusBar1(main)->PanelText(i).simplified()));
        // Where the panel lies on the screen.
        const QRect panelRect = FrmMainTestAccess::StatusBar1(main)->PanelRect(i);
        EXPECT_EQ(panel->rect().size(), panelRect.size());
        const QPoint middle = FrmMainTestAccess::StatusBar1(main)->mapToGlobal(panelRect.center());
        EXPECT_EQ(bar->childAt(middle.x(), middle.y()), panel);
    }
}

TEST_F(StatusPanelButtons, ChoosingTheHumanDisablesBothAndChecksTheHumansButton) {
    QTest::keyClick(&main, Qt::Key_H);
    EXPECT_TRUE(Panel(1)->state().disabled);
    EXPECT_TRUE(Panel(2)->state().disabled);
    EXPECT_TRUE(Panel(1)->state().checked);
    EXPECT_FALSE(Panel(2)->state().checked);
    // Each button's change of state is told.
    EXPECT_GE(reader.Count(QAccessible::StateChanged, QStringLiteral("Human begins")), 2);
    EXPECT_GE(reader.Count(QAccessible::StateChanged, QStringLiteral("Computer begins")), 1);
}

TEST_F(StatusPanelButtons, PressWorksLikeAClickAndOnlyWhileEnabled) {
    QAccessibleActionInterface* computer = Panel(2)->actionInterface();
    ASSERT_NE(computer, nullptr);
    EXPECT_EQ(computer->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    computer->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(FrmMainTestAccess::State(main).Player, kComputer);
    EXPECT_TRUE(FrmMainTestAccess::TmrBounce(main).isActive());
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(main)->Bevel(2), PanelBevel::Inset);

    Panel(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(FrmMainTestAccess::State(main).Player, kComputer);
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(main)->Bevel(1), PanelBevel::Raised);
}

using BoardDescription = Windows;

TEST_F(BoardDescription, TellsTheComputersReplyOnceTheMoveIsOver) {
    QTest::keyClick(&main, Qt::Key_H);
    HandleEvents();
    EXPECT_TRUE(Text(Board(), QAccessible::Description)
                    .startsWith(QStringLiteral("Your turn: your piece is over column 1.")));
    EXPECT_TRUE(Text(Band(), QAccessible::Description)
                    .startsWith(QStringLiteral("Your piece is over column 1.")));

    QTest::keyClick(&main, Qt::Key_Right);
    HandleEvents();
    EXPECT_TRUE(Text(Band(), QAccessible::Description)
                    .startsWith(QStringLiteral("Your piece is over column 2.")));

    reader.Forget();
    DropInto(3);
    // The computer has answered: its piece is the last move, in the cell the game holds it in.
    int col = 0;
    while (col < 8 && FrmMainTestAccess::State(main).Board[col][col == 3 ? 1 : 0] != kComputer)
        ++col;
    ASSERT_LT(col, 8);
    const int row = col == 3 ? 1 : 0;
    const QString description = Text(Board(), QAccessible::Description);
    EXPECT_TRUE(description.startsWith(QStringLiteral("Your turn: your piece is over column 1.")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(
        QStringLiteral("Last move: computer in column %1, row %2.").arg(col + 1).arg(row + 1)))
        << description.toStdString();
    // Told three times, not at every tick: the human's piece falls, the computer's piece falls,
    // the human's turn.
    EXPECT_EQ(reader.Count(QAccessible::DescriptionChanged, Board()), 3);
}

using KeysThatChangeNothing = Windows;

// Home on the first column with room, End on the last, and Left and Right at the edge leave the
// marker where it is: its column is said again.
TEST_F(KeysThatChangeNothing, SayTheMarkersColumnAgain) {
    QTest::keyClick(&main, Qt::Key_H);
    HandleEvents();
    const struct {
        Qt::Key key;
        const char* heard;
    } keys[] = {{Qt::Key_Home, "Column 1: empty; room for 6."},
                {Qt::Key_Left, "Column 1: empty; room for 6."},
                {Qt::Key_End, "Column 8: empty; room for 6."},
                {Qt::Key_End, "Column 8: empty; room for 6."},
                {Qt::Key_Right, "Column 8: empty; room for 6."}};
    for (const auto& k : keys) {
        reader.Forget();
        QTest::keyClick(&main, k.key);
        HandleEvents();
        EXPECT_EQ(reader.Count(QAccessible::ObjectShow, QString::fromLatin1(k.heard)), 1) << k.key;
    }
}

// While the computer's piece falls, the band takes no keys: a key says what happens.
TEST_F(KeysThatChangeNothing, SayTheSituationWhileTheComputerMoves) {
    QTest::keyClick(&main, Qt::Key_C);
    HandleEvents();
    reader.Forget();
    QTest::keyClick(&main, Qt::Key_Down);
    EXPECT_TRUE(reader.Last(QAccessible::ObjectShow).startsWith(QStringLiteral("The computer")))
        << reader.Last(QAccessible::ObjectShow).toStdString();
}

struct EndingCase {
    const char* name;
    Int16 rows, columns, humanWin, computerWin;
    std::vector<int> humanMoves;
    const char* opening;
};

// Games of the flow's own tests on the Beginner level, the human beginning.
const EndingCase kEndings[] = {
    {"HumanWins", 6, 8, 4, 4, {0, 3, 3, 4, 4, 1, 2}, "You have won: your line covers "},
    {"ComputerWins", 6, 8, 4, 4, {0, 0, 0, 0, 0}, "The computer has won: its line covers "},
    {"BoardFull", 3, 3, 10, 10, {0, 0, 1, 2, 2}, "The board is full: nobody has won."},
};

void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.name;
}

class GameEnding : public Windows, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(GameEnding, IsTheBoardDescriptionsFirstSentence) {
    const EndingCase& c = GetParam();
    settings.HumanWinNumber = c.humanWin;
    settings.ComputerWinNumber = c.computerWin;
    settings.Rows = c.rows;
    settings.Columns = c.columns;
    main.ActivationCheck();
    QTest::keyClick(&main, Qt::Key_H);
    for (int col : c.humanMoves) DropInto(col);

    reader.Forget();
    HandleEvents();
    EXPECT_TRUE(Text(Board(), QAccessible::Description).startsWith(QString::fromLatin1(c.opening)))
        << Text(Board(), QAccessible::Description).toStdString();
    EXPECT_EQ(reader.Count(QAccessible::DescriptionChanged, Board()), 0);

    // A key of the finished game changes nothing, and says how the game ended.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_H}) {
        reader.Forget();
        QTest::keyClick(&main, key);
        EXPECT_TRUE(reader.Last(QAccessible::ObjectShow).startsWith(QString::fromLatin1(c.opening)))
            << key << " " << reader.Last(QAccessible::ObjectShow).toStdString();
    }

    // A new game empties the description's board again.
    FrmMainTestAccess::Flow(main).NewGame();
    HandleEvents();
    EXPECT_TRUE(Text(Board(), QAccessible::Description).endsWith(QStringLiteral("All empty.")));
    EXPECT_EQ(reader.Count(QAccessible::DescriptionChanged, Board()), 1);
}

INSTANTIATE_TEST_SUITE_P(Accessibility, GameEnding, ::testing::ValuesIn(kEndings),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kelmora::access_tests
