// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/list_focus.h"

#include <QAccessible>
#include <QEvent>
#include <QItemSelectionModel>
#include <QListWidget>

namespace kelmora {

namespace {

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
            list_.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
        return false;
    }

  private:
    void Tell() {
        const int row = list_.currentRow();
        if (!list_.hasFocus() || row < 0) return;
        // The list's children are its items, one to a row.
        QAccessibleEvent event(&list_, QAccessible::Focus);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }

    QListWidget& list_;
};

}  // namespace

void TellChosenItemOnFocus(QListWidget& list) {
    new ChosenItemFocus(list);
}

int ChosenRow(const QListWidget& list) {
    const QModelIndexList chosen = list.selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? list.currentRow() : chosen.front().row();
}

}  // namespace kelmora
