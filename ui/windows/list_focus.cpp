// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/list_focus.h"

#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace kelmora {

namespace {

// Makes a value list's chosen row known to a screen reader and visible to someone using the
// keyboard. Two filters watch the same list, each a child of it and so deleted with it: one
// announces the current item once focus has arrived and clears it when the list hides, the other
// decides from focus and key events whether the delegate draws a dotted frame. Both let events
// continue to the list. Since hiding leaves a selection without a current item, ChosenRow looks at
// the selection first.
class ChosenItemFocus : public QObject {
  public:
    explicit ChosenItemFocus(QListWidget& list) : QObject(&list), list_(list) {
        list.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &list_) return false;
        if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            // After the list itself has been told to have the focus.
            QMetaObject::invokeMethod(this, &ChosenItemFocus::Tell, Qt::QueuedConnection);
        } else if (event->type() == QEvent::Hide) {
            // NoUpdate leaves the selection alone: a list hidden with row 3 selected then has
            // currentRow() -1, while ChosenRow still gives 3.
            list_.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
        return false;
    }

  private:
    void Tell() {
        const int row = list_.currentRow();
        // The call was queued, so the focus may have moved on or the list may have been hidden by
        // now; either way nothing is announced.
        if (!list_.hasFocus() || row < 0) return;
        // The list's children are its items, one to a row.
        QAccessibleEvent event(&list_, QAccessible::Focus);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }

    QListWidget& list_;
};

// Paints the items as ever, and the dotted frame inside the chosen one while the mark is on.
class KeyboardFocusMark : public QStyledItemDelegate {
  public:
    explicit KeyboardFocusMark(QListWidget& list) : QStyledItemDelegate(&list), list_(list) {
        list.installEventFilter(this);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (!shown_ || !list_.hasFocus() || index.row() != ChosenRow(list_)) return;
        painter->save();
        const QPalette::ColorRole text =
            (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        painter->setPen(QPen(option.palette.color(text), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel pen covers one pixel more than the rectangle's width and height, so a 50 x
        // 16 item gets a 49 x 15 rectangle and the frame stays inside it.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &list_) return false;
        switch (event->type()) {
            case QEvent::FocusIn: {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                Show(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                     reason == Qt::ShortcutFocusReason);
                break;
            }
            case QEvent::KeyPress:
                Show(true);
                break;
            case QEvent::FocusOut:
                Show(false);
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void Show(bool shown) {
        if (shown_ == shown) return;
        shown_ = shown;
        // paint reads shown_, so a change shows only once the viewport, where the items are drawn,
        // is repainted.
        list_.viewport()->update();
    }

    QListWidget& list_;
    bool shown_ = false;
};

}  // namespace

void TellChosenItemOnFocus(QListWidget& list) {
    new ChosenItemFocus(list);
}

void MarkKeyboardFocus(QListWidget& list) {
    // The view does not take ownership of a delegate; the list deletes this one as its parent.
    list.setItemDelegate(new KeyboardFocusMark(list));
}

int ChosenRow(const QListWidget& list) {
    const QModelIndexList chosen = list.selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? list.currentRow() : chosen.front().row();
}

}  // namespace kelmora
