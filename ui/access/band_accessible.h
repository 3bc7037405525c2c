// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace kelmora {

// The band as a screen reader sees it: the "Column chooser", whose description (the situation, or
// the marker and the keys while it is the human's turn) is read on request and changes without an
// event, since the band has the focus during a game and screen readers fail on the description
// events Qt sends. Each piece of news (board_news.h) is shown to the screen reader alone as a
// notification, a child of the band, which a screen reader speaks as it appears.

// Makes the band known to the screen reader this way; before its interface is first asked for.
void AttachBandAccessibility(QWidget& band);

// The band's new description, and the news to announce (none when empty).
void TellBand(QWidget& band, const QString& description, const QString& news);

}  // namespace kelmora
