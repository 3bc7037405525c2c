// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/board_accessibility.h"

#include <QCoreApplication>

#include "ui/access/band_accessible.h"
#include "ui/access/board_description.h"
#include "ui/access/board_news.h"
#include "ui/access/board_table.h"
#include "ui/board/board_view.h"
#include "ui/drawing/picture_surface.h"

namespace kelmora {

BoardAccessibility::BoardAccessibility(BoardView& view)
    : QObject(&view), view_(view), board_(view.PicVeld()), happenings_(view.Shown()) {
    view.PicTop()->setAccessibleName(
        QCoreApplication::translate("BoardAccessibility", "Column chooser"));
    view.PicVeld()->setAccessibleName(QCoreApplication::translate("BoardAccessibility", "Board"));
    AttachBandAccessibility(*view.PicTop());
    AttachBoardTable(*view.PicVeld(), view.Shown());
    connect(&view.Shown(), &ShownBoard::changed, this, &BoardAccessibility::Changed);
}

BoardAccessibility::~BoardAccessibility() {
    // The view is being destroyed (this is its child); its board surface may live on a little.
    if (board_) DetachBoardTable(*board_);
}

void BoardAccessibility::Changed() {
    if (publishPending_) return;
    publishPending_ = true;
    QMetaObject::invokeMethod(this, &BoardAccessibility::Publish, Qt::QueuedConnection);
}

void BoardAccessibility::Publish() {
    publishPending_ = false;
    const ShownBoard& shown = view_.Shown();
    const Settings& settings = view_.GameSettings();
    // Setting a description tells the screen reader of the change, so only a new one is set.
    const QString board = DescribeBoard(shown, settings);
    if (view_.PicVeld()->accessibleDescription() != board) {
        view_.PicVeld()->setAccessibleDescription(board);
    }
    // On the human's turn the band's description ends with what the marker's column holds.
    QString band = DescribeBand(shown, settings);
    if (shown.BandTakesInput()) band += QLatin1Char(' ') + DescribeMarker(shown);
    TellBand(*view_.PicTop(), band, BoardNews(happenings_.Take(), shown, settings));
}

}  // namespace kelmora
