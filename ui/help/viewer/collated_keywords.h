// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>

class QLocale;

namespace kelmora {

// The keywords of a help file's index in the order of a language, as its speakers look words up
// (in French "Lâcher un pion" before "Lignes"), not by character code.
class CollatedKeywords : public QSortFilterProxyModel {
  public:
    CollatedKeywords(QAbstractItemModel& keywords, const QLocale& locale, QObject* parent);

    // The keyword shown in row row.
    QString Keyword(int row) const;
    // The row a filter's keyword stands in: one equal to it (in any case), else the first that
    // begins with it, else the first row; -1 when no keyword is shown or the filter is empty.
    int BestMatch(const QString& filter) const;

  protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  private:
    QCollator collator_;
};

}  // namespace kelmora
