// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/board_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <map>
#include <utility>

#include "ui/board/board_geometry.h"
#include "ui/board/shown_board.h"

namespace kelmora {

namespace {

// The dynamic property that carries the shown board to the factory.
constexpr char kShownProperty[] = "kelmoraAccessibleShownBoard";

// Returns null when no board was attached or after a detach, since a null or absent property value
// casts to null. It is looked up afresh on every call, so cells already handed to a screen reader
// notice a detach at once.
const ShownBoard* ShownOf(const QWidget* board) {
    if (board == nullptr) return nullptr;
    return qobject_cast<const ShownBoard*>(board->property(kShownProperty).value<QObject*>());
}

// Any value other than the two players' pieces reads as empty.
QString CellName(Int16 piece) {
    if (piece == kHuman) return QCoreApplication::translate("BoardTable", "blue, yours");
    if (piece == kComputer) return QCoreApplication::translate("BoardTable", "red, computer's");
    return QCoreApplication::translate("BoardTable", "empty");
}

class BoardTableAccessible;

// One cell; row 0 is the top row, as the table counts.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    // A cell keeps only its place and looks up the piece whenever it is asked, so a move needs no
    // update here.
    CellAccessible(QWidget* board, int row, int column)
        : board_(board), row_(row), column_(column) {}

    // The table keeps cells it has made even when the board gets smaller, so a cell can lie
    // outside the present board. It becomes valid again if the board grows back over its place.
    bool isValid() const override {
        const ShownBoard* shown = Shown();
        return shown != nullptr && row_ < shown->Rows() && column_ < shown->Columns();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        const ShownBoard* shown = Shown();
        if (shown == nullptr || !isValid()) return {};
        // The shown board counts rows from the bottom, the table from the top. With 6 rows, row_ 0
        // gives 5, which is spoken as row 6, and row_ 5 gives 0, spoken as row 1.
        const int rowFromBottom = shown->Rows() - 1 - row_;
        if (t == QAccessible::Name) return CellName(shown->Cell(column_, rowFromBottom));
        if (t == QAccessible::Description) {
            return QCoreApplication::translate("BoardTable", "column %1, row %2")
                .arg(column_ + 1)
                .arg(rowFromBottom + 1);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The cell at row 1, column 2 starts at (72, 76) on the board surface, which is then turned
    // into screen coordinates.
    QRect rect() const override {
        if (!board_) return {};
        // The cells lie below the band's 40 rows, kCellSize square.
        const QPoint topLeft(column_ * kCellSize, kBandHeight + row_ * kCellSize);
        return {board_->mapToGlobal(topLeft), QSize(kCellSize, kCellSize)};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !board_ || !board_->isVisible();
        return state;
    }
    // The cast matters: with two base classes the table cell part lies at another address than the
    // object's first base, and the caller gets only a void pointer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    const ShownBoard* Shown() const { return ShownOf(board_.data()); }

    // Turns null when the widget is destroyed, which the methods here test before using it.
    QPointer<QWidget> board_;
    int row_;
    int column_;
};

// Makes cells on first request and keeps them by id, so asking again for a place yields the same
// interface. The size comes from the shown board at each call and is not stored.
class BoardTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit BoardTableAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}
    // The cells have no QObject whose end would remove them, so the table that registered them
    // must delete them.
    ~BoardTableAccessible() override {
        for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The cells, row by row from the top.
    int childCount() const override { return rowCount() * columnCount(); }
    // Index 19 on 8 columns is row 2, column 3. Without a shown board childCount() is 0, so the
    // range check also prevents a division by zero columns.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    // Looks only among cells already made. Those outside the present size are passed over, because
    // their computed index could be that of another cell.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [place, id] : cells_) {
            if (QAccessible::accessibleInterface(id) == child && place.first < rowCount() &&
                place.second < columnCount()) {
                return place.first * columnCount() + place.second;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y)) - QPoint(0, kBandHeight);
        // Tested before dividing, because integer division rounds toward zero: -5 / 36 is 0, so a
        // point in the band would count as the top row. Points beyond the right or bottom edge are
        // refused by cellAt().
        if (at.x() < 0 || at.y() < 0) return nullptr;
        return cellAt(at.y() / kCellSize, at.x() / kCellSize);
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        // A place not seen before is inserted with id 0, which means that no cell is registered
        // for it yet.
        QAccessible::Id& id = cells_[{row, column}];
        if (id == 0) {
            id =
                QAccessible::registerAccessibleInterface(new CellAccessible(widget(), row, column));
        }
        return QAccessible::accessibleInterface(id);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override {
        return QCoreApplication::translate("BoardTable", "Column %1").arg(column + 1);
    }
    // With 6 rows, table row 0 is "Row 6" and table row 5 is "Row 1", matching the cells'
    // descriptions.
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("BoardTable", "Row %1").arg(rowCount() - row);
    }
    int columnCount() const override {
        const ShownBoard* shown = ShownOf(widget());
        return shown != nullptr ? shown->Columns() : 0;
    }
    int rowCount() const override {
        const ShownBoard* shown = ShownOf(widget());
        return shown != nullptr ? shown->Rows() : 0;
    }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // Keyed by row from the top, then column. Mutable because the const lookups fill it; entries
    // stay until the table is destroyed.
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

// The property marks the board, whatever the widget's class; null leaves other objects to Qt's
// other factories. A detached board still passes, since its property holds a null pointer but is a
// valid variant. The widget check makes the cast below correct.
QAccessibleInterface* BoardTableFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType() ||
        !object->property(kShownProperty).isValid()) {
        return nullptr;
    }
    return new BoardTableAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void AttachBoardTable(QWidget& board, const ShownBoard& shown) {
    static const bool installed = [] {
        QAccessible::installFactory(&BoardTableFactory);
        return true;
    }();
    (void)installed;
    // Set before the query below, which may call the factory, and the factory recognises the board
    // only by this property. The const_cast is needed to store a QObject pointer; ShownOf() hands
    // it back as const.
    board.setProperty(kShownProperty,
                      QVariant::fromValue(static_cast<QObject*>(const_cast<ShownBoard*>(&shown))));
    // An interface made while the board was created is the plain widget's: it gives way.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&board);
    // A table from an earlier attach stays, as it reads the new board through the property. After
    // a deletion the next query goes to the factory.
    if (made != nullptr && made->tableInterface() == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

// Must run before the shown board is destroyed, as the property holds a plain pointer. Storing a
// null pointer, not an invalid variant, keeps the property in place, so the widget remains a table
// with no rows or columns.
void DetachBoardTable(QWidget& board) {
    board.setProperty(kShownProperty, QVariant::fromValue(static_cast<QObject*>(nullptr)));
}

}  // namespace kelmora
