// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game keys in the main window: whole games played from the keyboard end exactly as the same
// games played with the mouse, the band's keys move the marker over the columns with room, a key
// whose input is off does nothing, and the keys arrive through the window's focus.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "scripted_random.h"
#include "ui/board/status_panels.h"
#include "ui/drawing/picture_surface.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

// A main window with settings and a random source of its own, loaded.
struct Table {
    // Loading in the constructor lets one test hold several independent tables, as the comparison
    // of keyboard and mouse does.
    Table() { window.Load(); }

    Settings settings;
    kelmora::testing::ScriptedRandom random;
    // Takes the two members above, so it has to be declared after them.
    FrmMain window{settings, LoadPictures(), random};
};

// Sends the press and release to the window widget itself, so the window need not be shown or
// active. TypeKey in KeyFocus takes the longer way through the focus widget.
void Key(FrmMain& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&window, key, modifiers);
}

bool HasRoom(FrmMain& window, int col) {
    return !IsColumnFull(FrmMainTestAccess::State(window), FrmMainTestAccess::GameSettings(window),
                         col);
}

// Moves the marker to col with the keys a player would use: Home or End when col is the first or
// last column with room, otherwise Left or Right until the marker stands there.
void MoveMarkerByKeys(FrmMain& window, int col) {
    const int columns = FrmMainTestAccess::GameSettings(window).Columns;
    // Neither search has a bound of its own: both rely on at least one column having room, which
    // holds while the human is to move.
    int first = 0;
    while (!HasRoom(window, first)) ++first;
    int last = columns - 1;
    while (!HasRoom(window, last)) --last;
    if (col == first) {
        Key(window, Qt::Key_Home);
    } else if (col == last) {
        Key(window, Qt::Key_End);
    }
    // After Home or End the marker should already be at col and the loop is skipped. Otherwise
    // each press brings it one free column nearer, and guard stops after as many presses as there
    // are columns, so a dead key ends in the assertion below instead of an endless loop.
    for (int guard = 0; FrmMainTestAccess::State(window).MarkerCol != col && guard < columns;
         ++guard) {
        Key(window,
            FrmMainTestAccess::State(window).MarkerCol < col ? Qt::Key_Right : Qt::Key_Left);
    }
    ASSERT_EQ(FrmMainTestAccess::State(window).MarkerCol, col);
}

// The four drop keys, taken in turn.
void DropByKey(FrmMain& window, int move) {
    // Move 0 uses Down, 1 Return, 2 the keypad's Enter, 3 Space, and move 4 Down again. The listed
    // games have at least four human moves, so each of them tries all four keys.
    switch (move % 4) {
        case 0:
            Key(window, Qt::Key_Down);
            break;
        case 1:
            Key(window, Qt::Key_Return);
            break;
        case 2:
            // Qt reports the keypad's Enter as a key different from Return and adds the keypad
            // modifier, so this also checks that the modifier does not make the window ignore the
            // key.
            Key(window, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        default:
            Key(window, Qt::Key_Space);
    }
}

// Tells ExpectEnding whether to look for winning cells, and of which side, or for a full board
// without any.
enum class Ending { HumanWon, ComputerWon, BoardFull };

// A scripted game. Only the human's columns are listed; the computer's replies are worked out
// during play, so the two windows compared must arrive at the same replies.
struct KeyGame {
    const char* name;
    // A win number of 10 is longer than any line on the 3 by 3 and 4 by 5 boards, so those games
    // can end only when the board is full.
    Int16 rows, columns, humanWin, computerWin, level;
    bool humanBegins;
    // The count decides who fills the last cell when the human begins: 3 by 3 has nine cells, five
    // human moves and four replies, so the human is last; 4 by 5 has twenty, ten each, so the
    // computer is.
    std::vector<int> humanMoves;  // the columns the human drops into
    Ending ending;
};

// GoogleTest finds this overload by argument type when it prints a parameter; without it a failing
// case would be shown as raw bytes.
void PrintTo(const KeyGame& game, std::ostream* os) {
    *os << game.name;
}

// Games of the flow's own tests, whose endings are known; the computer begins with the random
// value 0.5.
const KeyGame kKeyGames[] = {
    {"HumanWinsOnTheDefaultBoard",
     6,
     8,
     4,
     4,
     kBeginner,
     true,
     {0, 3, 3, 4, 4, 1, 2},
     Ending::HumanWon},
    {"ComputerWinsAfterBeginning", 6, 8, 4, 4, kExpert, false, {0, 0, 0, 0}, Ending::ComputerWon},
    {"HumanFillsTheLastCellOfThreeByThree",
     3,
     3,
     10,
     10,
     kBeginner,
     true,
     {0, 0, 1, 2, 2},
     Ending::BoardFull},
    {"ComputerFillsTheLastCellOfFourByFive",
     4,
     5,
     10,
     10,
     kIntermediate,
     true,
     {0, 0, 1, 1, 2, 2, 3, 3, 4, 4},
     Ending::BoardFull},
};

class KeyboardGame : public ::testing::TestWithParam<KeyGame> {
  protected:
    // Sets the game's settings and fits the board to them, as after the options dialog.
    void Prepare(Table& table) {
        const KeyGame& game = GetParam();
        table.settings.HumanWinNumber = game.humanWin;
        table.settings.ComputerWinNumber = game.computerWin;
        table.settings.Level = game.level;
        ActivateWithBoardSize(table.window, game.rows, game.columns);
        // Both tables get the same value, so the computer opens alike in each. When the human
        // begins, nothing is queued.
        if (!game.humanBegins) table.random.Queue({0.5});
    }

    // Chooses the starter by key, then for each listed column moves the marker, drops, and lets
    // the pieces come to rest before the next key, because the band takes keys only when it is the
    // human's turn.
    void PlayByKeys(FrmMain& window) {
        const KeyGame& game = GetParam();
        Key(window, game.humanBegins ? Qt::Key_H : Qt::Key_C);
        TickUntilStill(window);
        int move = 0;
        for (int col : game.humanMoves) {
            SCOPED_TRACE(::testing::Message() << "move " << move << " into column " << col);
            // If the band is off here, the game has ended earlier than the script expects, and the
            // remaining moves would mean nothing.
            ASSERT_TRUE(FrmMainTestAccess::View(window).PicTop()->InputEnabled());
            MoveMarkerByKeys(window, col);
            DropByKey(window, move++);
            // Checked right after the drop, before the ticks let the computer reply, so CurCol
            // still tells where the human's piece went.
            ASSERT_EQ(FrmMainTestAccess::State(window).CurCol, col);
            TickUntilStill(window);
        }
    }

    // Plays the same script with the pointer. It makes no checks of its own: a difference from the
    // keyboard game shows when the test compares the two final states.
    void PlayByMouse(FrmMain& window) {
        const KeyGame& game = GetParam();
        // Panel 1 is the human's and panel 2 the computer's, matching H and C in PlayByKeys.
        ClickPanel(window, game.humanBegins ? 1 : 2);
        TickUntilStill(window);
        for (int col : game.humanMoves) {
            SendToBand(window, QEvent::MouseMove, ColumnMiddle(col));
            SendToBand(window, QEvent::MouseButtonPress, ColumnMiddle(col));
            TickUntilStill(window);
        }
    }

    // Checks first what holds after any ending, then branches: a full board must have no winning
    // cells and every column at full height, while a win is judged by the owner of its first
    // winning cell.
    static void ExpectEnding(FrmMain& window, Ending ending) {
        const GameState& state = FrmMainTestAccess::State(window);
        const Settings& settings = FrmMainTestAccess::GameSettings(window);
        // Game over: only the menus respond.
        EXPECT_FALSE(FrmMainTestAccess::View(window).PicTop()->InputEnabled());
        EXPECT_FALSE(FrmMainTestAccess::StatusBar1(window)->isEnabled());
        EXPECT_FALSE(FrmMainTestAccess::TmrBounce(window).isActive());
        // This timer runs only after the computer has won, so the line also checks that it is off
        // after a human win or a full board.
        EXPECT_EQ(FrmMainTestAccess::Win(window).TmrSmile().isActive(),
                  ending == Ending::ComputerWon);
        if (ending == Ending::BoardFull) {
            EXPECT_EQ(state.WinCount, 0);
            for (int c = 0; c < settings.Columns; ++c) EXPECT_EQ(state.ColHeight[c], settings.Rows);
            return;
        }
        // Has to be fatal, because the first entry of WinCells means something only when a win was
        // recorded.
        ASSERT_GT(state.WinCount, 0);
        // One cell is enough to tell the winner, since a winning line holds pieces of one side.
        // The code is split into column and row, and the row part also needs the number of rows.
        const Int16 code = state.WinCells[0];
        EXPECT_EQ(state.Board[CellCodeColumn(code)][CellCodeRow(code, settings.Rows)],
                  ending == Ending::HumanWon ? kHuman : kComputer);
    }
};

TEST_P(KeyboardGame, EndsExactlyAsTheSameGameWithTheMouse) {
    Table byKeys;
    Table byMouse;
    Prepare(byKeys);
    Prepare(byMouse);

    PlayByKeys(byKeys.window);
    PlayByMouse(byMouse.window);

    // Only the keyboard game is held against the known ending; the comparisons that follow tie the
    // mouse game to the same board and the same winning cells.
    ExpectEnding(byKeys.window, GetParam().ending);
    const GameState& keys = FrmMainTestAccess::State(byKeys.window);
    const GameState& mouse = FrmMainTestAccess::State(byMouse.window);
    EXPECT_EQ(keys.Board, mouse.Board);
    EXPECT_EQ(keys.ColHeight, mouse.ColHeight);
    EXPECT_EQ(keys.WinCount, mouse.WinCount);
    EXPECT_EQ(keys.WinCells, mouse.WinCells);
    // The pictures are compared too, as equal states do not prove that both windows were painted
    // alike.
    EXPECT_TRUE(SameImage(FrmMainTestAccess::View(byKeys.window).PicVeld()->Image(),
                          FrmMainTestAccess::View(byMouse.window).PicVeld()->Image()));
    EXPECT_TRUE(SameImage(FrmMainTestAccess::View(byKeys.window).PicTop()->Image(),
                          FrmMainTestAccess::View(byMouse.window).PicTop()->Image()));
}

INSTANTIATE_TEST_SUITE_P(WindowKeys, KeyboardGame, ::testing::ValuesIn(kKeyGames),
                         [](const auto& test) { return std::string(test.param.name); });

// Default board with the human to move and columns 0, 3, 4, 5 and 6 open. The full pair 1 and 2
// makes a gap to jump over, and the full column 7 makes the outermost free column differ from the
// board's edge.
class BandKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        // Columns 1, 2 and 7 full, as if their pieces had been dropped at the top speed; then the
        // human begins, with the marker over column 0.
        for (int col : {1, 2, 7}) {
            // Six pieces fill one column of the six rows; the colours alternate so that no column
            // contains a vertical line.
            Place(window, col, {kComputer, kHuman, kComputer, kHuman, kComputer, kHuman});
        }
        ClickPanel(window, 1);
    }

    // The band with nothing but the human's marker over col.
    QImage BandWithMarkerOver(int col) {
        QImage band(288, 40, QImage::Format_RGB32);
        band.fill(kWhite);
        // Uses the view's own piece picture, so the test fixes where the marker stands, not how a
        // piece looks.
        const QImage& piece = BoardViewTestAccess::Pictures(FrmMainTestAccess::View(window))
                                  .Symbol[kHuman]
                                  .DesignImage();
        for (int y = 0; y < piece.height(); ++y) {
            for (int x = 0; x < piece.width(); ++x) {
                // Column 6 gives x 6 * 36 + 5 = 221 for the picture's left edge; its top edge is
                // at y 8.
                band.setPixel(col * 36 + 5 + x, 8 + y, piece.pixel(x, y));
            }
        }
        return band;
    }

    // While the human is choosing, both column fields must agree, and the whole band is compared
    // so that a marker left behind at its old place is noticed as well.
    void ExpectMarkerOver(int col) {
        EXPECT_EQ(FrmMainTestAccess::State(window).MarkerCol, col);
        EXPECT_EQ(FrmMainTestAccess::State(window).CurCol, col);
        EXPECT_TRUE(
            SameImage(FrmMainTestAccess::View(window).PicTop()->Image(), BandWithMarkerOver(col)));
    }

    Table table;
    // Binds to a member of table, so it must come after it.
    FrmMain& window = table.window;
};

TEST_F(BandKeys, LeftAndRightSkipTheFullColumnsAndStopAtTheLastWithRoom) {
    ExpectMarkerOver(0);
    Key(window, Qt::Key_Right);
    ExpectMarkerOver(3);
    // Goes through columns 4 and 5 to 6.
    for (int i = 0; i < 3; ++i) Key(window, Qt::Key_Right);
    ExpectMarkerOver(6);
    Key(window, Qt::Key_Right);  // only the full column 7 lies beyond
    ExpectMarkerOver(6);
    // Arrows on the keypad carry this modifier and must work like the plain ones.
    Key(window, Qt::Key_Left, Qt::KeypadModifier);
    ExpectMarkerOver(5);
    // From 5 the three presses lead to 4, then 3, then over the full columns 2 and 1 to 0.
    Key(window, Qt::Key_Left);
    Key(window, Qt::Key_Left);
    Key(window, Qt::Key_Left);
    ExpectMarkerOver(0);
    Key(window, Qt::Key_Left);
    ExpectMarkerOver(0);
}

TEST_F(BandKeys, HomeAndEndGoToTheOutermostColumnsWithRoom) {
    Key(window, Qt::Key_End);
    ExpectMarkerOver(6);
    Key(window, Qt::Key_Home);
    ExpectMarkerOver(0);
    // Column 0 fills up; the first column with room is then column 3.
    Place(window, 0, {kHuman, kHuman, kHuman, kHuman, kHuman, kHuman});
    // Puts the marker to the right of the goal, so Home has to pass column 4 and stop at 3 instead
    // of going to the full column 0.
    SendToBand(window, QEvent::MouseMove, ColumnMiddle(5));
    Key(window, Qt::Key_Home);
    ExpectMarkerOver(3);
}

TEST_F(BandKeys, ThePointerAndTheKeysMoveTheSameMarker) {
    SendToBand(window, QEvent::MouseMove, ColumnMiddle(5));
    ExpectMarkerOver(5);
    Key(window, Qt::Key_Left);
    ExpectMarkerOver(4);
    // Over a full column the pointer leaves the marker where it is; the keys go on from there.
    SendToBand(window, QEvent::MouseMove, ColumnMiddle(7));
    EXPECT_EQ(FrmMainTestAccess::State(window).MarkerCol, 4);
    Key(window, Qt::Key_Space);
    EXPECT_EQ(FrmMainTestAccess::State(window).CurCol, 4);
    // The state holds the piece in the bottom cell at once, although the timer checked next shows
    // that it is still falling on the screen.
    EXPECT_EQ(FrmMainTestAccess::State(window).Board[4][0], kHuman);
    EXPECT_TRUE(FrmMainTestAccess::TmrBounce(window).isActive());
}

TEST_F(BandKeys, HeldKeysMoveTheMarkerButNeverDropAgain) {
    QTest::keyPress(&window, Qt::Key_Right);
    // The last argument marks the event as an auto-repeat. The first press went from 0 to 3, and
    // the repeat must go on to 4.
    QKeyEvent repeatRight(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&window, &repeatRight);
    ExpectMarkerOver(4);

    // A drop key held down through the computer's reply would otherwise drop another piece as soon
    // as the band takes input again.
    QKeyEvent repeatDrop(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
    QApplication::sendEvent(&window, &repeatDrop);
    EXPECT_EQ(FrmMainTestAccess::State(window).Board[4][0], kEmpty);
    EXPECT_TRUE(FrmMainTestAccess::View(window).PicTop()->InputEnabled());
}

TEST_F(BandKeys, KeysWithCtrlOrAltAreNotGameKeys) {
    Key(window, Qt::Key_Right, Qt::ControlModifier);
    Key(window, Qt::Key_Right, Qt::AltModifier);
    // One accepted Right would have put the marker over column 3, so 0 shows that both were
    // ignored.
    ExpectMarkerOver(0);
    Key(window, Qt::Key_Space, Qt::ControlModifier);
    // The marker stands over column 0, so a piece dropped by mistake would be counted here.
    EXPECT_EQ(FrmMainTestAccess::State(window).ColHeight[0], 0);
}

// ---- Keys while their input is off --------------------------------------------------------------

enum class Situation { WaitingForStarter, HumanToMove, PieceFalling, ComputerWon };

// One row of the table below. The flags serve twice: BringAbout checks them against the window,
// and KeysOff picks the keys to try from them.
struct OffSituation {
    const char* name;
    Situation situation;
    bool bandOff, panelsOff;  // which of the two inputs is off in it
};

void PrintTo(const OffSituation& s, std::ostream* os) {
    *os << s.name;
}

const OffSituation kOffSituations[] = {
    {"WaitingForTheStarter", Situation::WaitingForStarter, true, false},
    {"HumanToMove", Situation::HumanToMove, false, true},
    {"PieceFalling", Situation::PieceFalling, true, true},
    {"ComputerHasWon", Situation::ComputerWon, true, true},
};

// The name goes into the failure trace, so a failing key can be told from the others tried in the
// same situation.
struct NamedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const NamedKey kBandKeys[] = {
    {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
};
const NamedKey kPanelKeys[] = {
    {"H", Qt::Key_H, Qt::NoModifier},
    {"C", Qt::Key_C, Qt::NoModifier},
};

// Everything a key could change.
struct Snapshot {
    // Copies the state and the pictures instead of referring to them, so a snapshot taken before a
    // key keeps its values while the window goes on changing.
    explicit Snapshot(FrmMain& w)
        : state(FrmMainTestAccess::State(w)),
          band(FrmMainTestAccess::View(w).PicTop()->Image()),
          board(FrmMainTestAccess::View(w).PicVeld()->Image()),
          bandInput(FrmMainTestAccess::View(w).PicTop()->InputEnabled()),
          panels(FrmMainTestAccess::StatusBar1(w)->isEnabled()),
          human(FrmMainTestAccess::StatusBar1(w)->Bevel(1)),
          computer(FrmMainTestAccess::StatusBar1(w)->Bevel(2)),
          options(w.findChild<QAction*>(QStringLiteral("MnuOptions"))->isEnabled()),
          dropping(FrmMainTestAccess::TmrBounce(w).isActive()),
          dropY(GameFlowTestAccess::DropY(FrmMainTestAccess::Flow(w))) {}

    // Uses only non-fatal checks, so a key that does act shows everything it changed in one run.
    void ExpectSame(const Snapshot& o) const {
        EXPECT_EQ(state.Board, o.state.Board);
        EXPECT_EQ(state.ColHeight, o.state.ColHeight);
        EXPECT_EQ(state.Player, o.state.Player);
        EXPECT_EQ(state.CurCol, o.state.CurCol);
        EXPECT_EQ(state.MarkerCol, o.state.MarkerCol);
        EXPECT_TRUE(SameImage(band, o.band));
        EXPECT_TRUE(SameImage(board, o.board));
        EXPECT_EQ(bandInput, o.bandInput);
        EXPECT_EQ(panels, o.panels);
        EXPECT_EQ(human, o.human);
        EXPECT_EQ(computer, o.computer);
        EXPECT_EQ(options, o.options);
        EXPECT_EQ(dropping, o.dropping);
        EXPECT_EQ(dropY, o.dropY);
    }

    GameState state;
    QImage band, board;
    bool bandInput, panels;
    PanelBevel human, computer;
    bool options, dropping;
    Int16 dropY;
};

// Every key of an input that is off in a situation (the band's keys, the panels' H and C, or
// both) leaves everything as it was.
class KeysWhileTheirInputIsOff : public ::testing::TestWithParam<OffSituation> {
  protected:
    // Brings a freshly loaded window into the situation by way of the human's panel. Waiting for a
    // starter therefore needs a new game afterwards, and the last two assertions confirm that the
    // inputs are on or off as the table says.
    void BringAbout(FrmMain& window) {
        ClickPanel(window, 1);
        switch (GetParam().situation) {
            case Situation::WaitingForStarter:
                // A new game after the marker has been over column 5: a pointer move over any
                // other column would draw it there.
                SendToBand(window, QEvent::MouseMove, ColumnMiddle(5));
                FrmMainTestAccess::Flow(window).NewGame();
                break;
            case Situation::HumanToMove:
                SendToBand(window, QEvent::MouseMove, ColumnMiddle(3));
                break;
            case Situation::PieceFalling:
                SendToBand(window, QEvent::MouseButtonPress, ColumnMiddle(2));
                // The timer function is called by hand, so the piece stops at the same point of
                // its fall in every run.
                for (int i = 0; i < 20; ++i) window.TmrBounceTimer();
                break;
            case Situation::ComputerWon:
                // The human keeps to column 0 for five turns, and the assertion after the loop
                // confirms that the computer has won by then.
                for (int i = 0; i < 5; ++i) {
                    SendToBand(window, QEvent::MouseButtonPress, ColumnMiddle(0));
                    TickUntilStill(window);
                }
                ASSERT_TRUE(FrmMainTestAccess::Win(window).TmrSmile().isActive());
                break;
        }
        ASSERT_EQ(FrmMainTestAccess::View(window).PicTop()->InputEnabled(), !GetParam().bandOff);
        ASSERT_EQ(FrmMainTestAccess::StatusBar1(window)->isEnabled(), !GetParam().panelsOff);
    }

    // Gives ten keys when both inputs are off, the eight band keys while a starter is awaited, and
    // only H and C while the human is to move.
    std::vector<NamedKey> KeysOff() const {
        std::vector<NamedKey> keys;
        if (GetParam().bandOff) keys.insert(keys.end(), std::begin(kBandKeys), std::end(kBandKeys));
        if (GetParam().panelsOff) {
            keys.insert(keys.end(), std::begin(kPanelKeys), std::end(kPanelKeys));
        }
        return keys;
    }
};

TEST_P(KeysWhileTheirInputIsOff, DoNothing) {
    for (const NamedKey& key : KeysOff()) {
        SCOPED_TRACE(key.name);
        // Each key on a window of its own: a key that wrongly acts cannot hide what the next does.
        Table table;
        BringAbout(table.window);
        // A fatal assertion leaves only BringAbout, so the test itself has to stop here before it
        // compares a window in the wrong situation.
        if (HasFatalFailure()) return;
        const Snapshot before(table.window);
        Key(table.window, key.key, key.modifiers);
        Snapshot(table.window).ExpectSame(before);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowKeys, KeysWhileTheirInputIsOff, ::testing::ValuesIn(kOffSituations),
                         [](const auto& test) { return std::string(test.param.name); });

// The window stays as loading leaves it: nobody has begun yet, so the panels take input and H and
// C can act.
class PanelKeys : public ::testing::Test {
  protected:
    Table table;
    FrmMain& window = table.window;
};

TEST_F(PanelKeys, HChoosesTheHumanAsAClickOnItsPanelWould) {
    Key(window, Qt::Key_H);
    EXPECT_EQ(FrmMainTestAccess::State(window).Player, kHuman);
    EXPECT_TRUE(FrmMainTestAccess::View(window).PicTop()->InputEnabled());
    EXPECT_FALSE(FrmMainTestAccess::StatusBar1(window)->isEnabled());
    // The chosen panel stays pressed in and the other stays raised, which shows the player who
    // began.
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->Bevel(1), PanelBevel::Inset);
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->Bevel(2), PanelBevel::Raised);
}

// The click path knows a panel by its text: with the panels' texts changed by the settings the
// keys still choose by the panel.
TEST_F(PanelKeys, ShiftCChoosesTheComputerWhateverThePanelsRead) {
    table.settings.HumanWinNumber = 5;
    table.settings.ComputerWinNumber = 7;
    window.ShowSettingsInTexts();
    // The computer drops its first piece as soon as it is chosen, so its random value has to be
    // queued before the key.
    table.random.Queue({0.5});
    // Shift does not stop a game key, unlike Ctrl and Alt.
    Key(window, Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(FrmMainTestAccess::State(window).Player, kComputer);
    EXPECT_TRUE(FrmMainTestAccess::TmrBounce(window).isActive());
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->Bevel(1), PanelBevel::Raised);
    EXPECT_EQ(FrmMainTestAccess::StatusBar1(window)->Bevel(2), PanelBevel::Inset);
}

TEST_F(PanelKeys, EachPanelsToolTipNamesItsKey) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const char* const tips[] = {"Click or press H to begin yourself",
                                "Click or press C to let the computer begin"};
    for (int i = 1; i <= 2; ++i) {
        const QPoint at = FrmMainTestAccess::StatusBar1(window)->PanelRect(i).center();
        // A tool tip event made by hand stands for the pointer resting on the panel, without
        // waiting for the usual delay.
        QHelpEvent help(QEvent::ToolTip, at,
                        FrmMainTestAccess::StatusBar1(window)->mapToGlobal(at));
        QApplication::sendEvent(FrmMainTestAccess::StatusBar1(window), &help);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text().toStdString(), tips[i - 1]);
    }
    // The tool tip belongs to the whole application, so it is taken away before another test looks
    // for one.
    QToolTip::hideText();
}

// ---- Where the keys arrive ----------------------------------------------------------------------

class KeyFocus : public ::testing::Test {
  protected:
    // Qt gives the keyboard focus only within the active window, so the tests must not start
    // before the window is shown and active.
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A key as the window system delivers it: to the active window, which hands it to its focus
    // widget.
    void TypeKey(Qt::Key key) {
        ASSERT_EQ(QApplication::activeWindow(), &window);
        QTest::keyClick(window.windowHandle(), key);
    }

    Table table;
    FrmMain& window = table.window;
};

TEST_F(KeyFocus, TheBandHoldsTheFocusWithoutDrawingAFocusFrame) {
    EXPECT_EQ(QApplication::focusWidget(), FrmMainTestAccess::View(window).PicTop());
    TypeKey(Qt::Key_H);
    // H leaves the marker over column 0, so reaching column 1 proves that both keys got from the
    // focused band to the game.
    TypeKey(Qt::Key_Right);
    EXPECT_EQ(FrmMainTestAccess::State(window).MarkerCol, 1);
    // Grabbing paints the widget as on the screen, including any frame around it, while Image
    // gives only the stored picture; they are equal only if nothing is drawn on top. The format is
    // converted so that the pixels can be compared.
    const QImage shown = FrmMainTestAccess::View(window).PicTop()->grab().toImage().convertToFormat(
        QImage::Format_RGB32);
    EXPECT_TRUE(SameImage(shown, FrmMainTestAccess::View(window).PicTop()->Image()));
}

TEST_F(KeyFocus, KeysReachTheGameWhenNoWidgetHasTheFocus) {
    // Without a focus widget Qt hands keys to the window itself, so this covers the way that does
    // not lead through the band.
    FrmMainTestAccess::View(window).PicTop()->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    TypeKey(Qt::Key_H);
    TypeKey(Qt::Key_End);
    TypeKey(Qt::Key_Return);
    // The board is empty, so End goes to the last column, 7, and Return drops into its bottom
    // cell.
    EXPECT_EQ(FrmMainTestAccess::State(window).Board[7][0], kHuman);
}

}  // namespace
}  // namespace kelmora::window_tests
