#include "ui/access/board_accessibility.h"

#include "ui/access/band_accessible.h"
#include "ui/access/board_description.h"
#include "ui/access/board_news.h"
#include "ui/board/board_view.h"
#include "ui/drawing/picture_surface.h"

namespace kelmora {

BoardAccessibility::BoardAccessibility(BoardView& view) : QObject(&view), view_(view) {
    view.PicTop()->setAccessibleName(QStringLiteral("Column chooser"));
    view.PicVeld()->setAccessibleName(QStringLiteral("Board"));
    AttachBandAccessibility(*view.PicTop());
    connect(&view, &BoardView::shownChanged, this, &BoardAccessibility::Changed);
}

void BoardAccessibility::Changed() {
    if (publishPending_) return;
    publishPending_ = true;
    QMetaObject::invokeMethod(this, &BoardAccessibility::Publish, Qt::QueuedConnection);
}

void BoardAccessibility::Publish() {
    publishPending_ = false;
    // Setting a description tells the screen reader of the change, so only a new one is set.
    const auto publish = [](QWidget& widget, const QString& text) {
        if (widget.accessibleDescription() != text) widget.setAccessibleDescription(text);
    };
    publish(*view_.PicVeld(), DescribeBoard(view_.Shown()));
    // The band has the focus during a game: what happened is spoken as its name.
    TellBand(*view_.PicTop(), DescribeBand(view_.Shown()),
             BoardNews(published_, view_.Shown(), view_.GameSettings()));
    published_ = view_.Shown();
}

}  // namespace kelmora
