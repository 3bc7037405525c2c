// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/board_accessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <utility>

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
    connect(&view, &BoardView::keyChangedNothing, this, &BoardAccessibility::KeyChangedNothing);
    connect(&view, &BoardView::keyboardBack, this, &BoardAccessibility::KeyboardBack);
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
    const auto publish = [](QWidget& widget, const QString& text) {
        if (widget.accessibleDescription() != text) widget.setAccessibleDescription(text);
    };
    publish(*view_.PicVeld(), DescribeBoard(shown, settings));
    const QString band = BandDescription();
    QString news = BoardNews(happenings_.Take(), shown, settings);
    const bool keyboardBack = std::exchange(keyboardBack_, false);
    // The band's focus is read with its description: the news does not say it again.
    if (keyboardBack && news.endsWith(band)) news = news.chopped(band.size()).trimmed();
    TellBand(*view_.PicTop(), band, news);
    if (keyboardBack && view_.PicTop()->hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent event(view_.PicTop(), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardAccessibility::KeyboardBack() {
    keyboardBack_ = true;
    Changed();
}

QString BoardAccessibility::BandDescription() const {
    // On the human's turn the band's description ends with what the marker's column holds.
    QString band = DescribeBand(view_.Shown(), view_.GameSettings());
    if (view_.Shown().BandTakesInput()) band += QLatin1Char(' ') + DescribeMarker(view_.Shown());
    return band;
}

void BoardAccessibility::KeyChangedNothing() {
    const ShownBoard& shown = view_.Shown();
    TellBand(
        *view_.PicTop(), BandDescription(),
        shown.BandTakesInput() ? DescribeMarker(shown) : DescribeBand(shown, view_.GameSettings()));
}

}  // namespace kelmora
