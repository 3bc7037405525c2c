// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board surface as a screen reader's table: rows and columns as on the screen, each cell
// named by what is there and described by its place, and the size following the board's.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QCoreApplication>

#include "screen_reader.h"
#include "tests/ui/test_access.h"
#include "ui/drawing/picture_surface.h"
#include "ui/drawing/pictures.h"
#include "ui/windows/frm_main.h"
#include "window_test_support.h"

namespace kelmora::access_tests {
namespace {

class BoardTable : public ::testing::Test {
  protected:
    // Events left over from loading are handled here, so that each test starts from a settled
    // window.
    void SetUp() override {
        main.Load();
        QCoreApplication::processEvents();
    }
    QAccessibleInterface* Board() {
        return QAccessible::queryAccessibleInterface(FrmMainTestAccess::View(main).PicVeld());
    }
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QAccessibleTableInterface* Table() {
        QAccessibleTableInterface* table = Board()->tableInterface();
        EXPECT_NE(table, nullptr);
        return table;
    }
    // The cell of column col and row from the bottom, both from 0.
    QAccessibleInterface* Cell(int col, int rowFromBottom) {
        // Table rows count from the top and the game's from the bottom: on 6 rows, row 1 from the
        // bottom is table row 6 - 1 - 1 = 4.
        return Table()->cellAt(Table()->rowCount() - 1 - rowFromBottom, col);
    }

    // Members are built in this order and destroyed in reverse, so the settings and the random
    // source exist before main receives them and outlive it.
    ScreenReader reader;
    Settings settings;
    ClockSeededRandom random;
    FrmMain main{settings, LoadPictures(), random};
};

TEST_F(BoardTable, NamesEachCellByItsPieceTopRowFirst) {
    // The pieces are listed from the bottom up: the human's lies in row 0 of column 2, the
    // computer's on top of it.
    window_tests::Place(main, 2, {kHuman, kComputer});
    QAccessibleTableInterface* table = Table();
    ASSERT_EQ(table->rowCount(), 6);
    ASSERT_EQ(table->columnCount(), 8);
    EXPECT_EQ(Board()->role(), QAccessible::Table);
    EXPECT_EQ(Board()->text(QAccessible::Name), QStringLiteral("Board"));
    EXPECT_EQ(Board()->childCount(), 48);

    EXPECT_EQ(Cell(2, 0)->text(QAccessible::Name), QStringLiteral("blue, yours"));
    EXPECT_EQ(Cell(2, 1)->text(QAccessible::Name), QStringLiteral("red, computer's"));
    EXPECT_EQ(Cell(2, 2)->text(QAccessible::Name), QStringLiteral("empty"));
    EXPECT_EQ(Cell(0, 0)->text(QAccessible::Name), QStringLiteral("empty"));
    EXPECT_EQ(Cell(2, 1)->text(QAccessible::Description), QStringLiteral("column 3, row 2"));
    EXPECT_EQ(Cell(2, 1)->role(), QAccessible::Cell);
    // Row descriptions keep the game's numbering, so the table's first row is the highest number.
    EXPECT_EQ(table->rowDescription(0), QStringLiteral("Row 6"));
    EXPECT_EQ(table->rowDescription(5), QStringLiteral("Row 1"));
    EXPECT_EQ(table->columnDescription(7), QStringLiteral("Column 8"));
    // Rows run from 0 to 5; one past the end gives null, not a cell.
    EXPECT_EQ(table->cellAt(6, 0), nullptr);
}

TEST_F(BoardTable, CellsAreChildrenRowByRowAndWhereTheyAreDrawn) {
    QAccessibleInterface* board = Board();
    // Both ends of the top row, the start of the second and the last cell: index 8 must be row 1,
    // column 0, as 1 * 8 + 0 = 8.
    for (int index : {0, 7, 8, 47}) {
        QAccessibleInterface* cell = board->child(index);
        ASSERT_NE(cell, nullptr) << index;
        EXPECT_EQ(board->indexOfChild(cell), index);
        EXPECT_EQ(cell->parent(), board);
        auto* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex() * 8 + place->columnIndex(), index);
        const QPoint middle = cell->rect().center();
        // A cell's rectangle is in screen coordinates, as childAt expects, and the lookup must
        // return the very same interface object.
        EXPECT_EQ(board->childAt(middle.x(), middle.y()), cell) << index;
    }
}

TEST_F(BoardTable, FollowsANewBoardSize) {
    // Rows come first here, then columns. The table is asked for again after the change, and 4 * 5
    // cells leave 19 as the last valid index.
    window_tests::ActivateWithBoardSize(main, 4, 5);
    EXPECT_EQ(Table()->rowCount(), 4);
    EXPECT_EQ(Table()->columnCount(), 5);
    EXPECT_EQ(Board()->childCount(), 20);
    EXPECT_EQ(Board()->child(20), nullptr);
}

}  // namespace
}  // namespace kelmora::access_tests
