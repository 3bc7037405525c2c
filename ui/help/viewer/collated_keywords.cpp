// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/viewer/collated_keywords.h"

#include <QLocale>

namespace kelmora {

CollatedKeywords::CollatedKeywords(QAbstractItemModel& keywords, const QLocale& locale,
                                   QObject* parent)
    : QSortFilterProxyModel(parent), collator_(locale) {
    setSourceModel(&keywords);
    // Sorting calls lessThan, so collator_ has to be set up by now. Without this call the rows
    // would keep the source's order.
    sort(0);
}

QString CollatedKeywords::Keyword(int row) const {
    return index(row, 0).data().toString();
}

// With the rows Board, Moves and Moving, the filter "mo" gives 1 and "x" gives 0.
int CollatedKeywords::BestMatch(const QString& filter) const {
    if (filter.isEmpty() || rowCount() == 0) return -1;
    int beginning = -1;
    for (int row = 0; row < rowCount(); ++row) {
        const QString keyword = Keyword(row);
        if (keyword.compare(filter, Qt::CaseInsensitive) == 0) return row;
        // A prefix match is only remembered, since an equal keyword may still follow.
        if (beginning < 0 && keyword.startsWith(filter, Qt::CaseInsensitive)) beginning = row;
    }
    return beginning < 0 ? 0 : beginning;
}

// Keywords that collate as equal give false both ways round, as a sort needs.
bool CollatedKeywords::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return collator_.compare(left.data().toString(), right.data().toString()) < 0;
}

}  // namespace kelmora
