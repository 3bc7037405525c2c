// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>
#include <vector>

class QMenuBar;
class QWidget;

namespace kelmora::language_tests {

// A text in a place of fixed size: the room the place gives and what the text needs there, in
// the place's own font (after the program has narrowed it, where it does).
struct TextPlace {
    QString where;  // the control's object name, or its panel
    QString text;
    QSize needed;
    QSize room;

    bool Fits() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
};

// Every text in a place of fixed size within window: labels, buttons, radio buttons, frame
// titles and the status panels.
std::vector<TextPlace> TextPlaces(QWidget& window);

// The rows the menu bar lays its menus out in at its present width.
int MenuBarRows(QMenuBar& bar);

// Every text of the window a user sees or a screen reader reads: captions, menus with their
// items, controls' texts, tool tips, accessible names and descriptions.
QStringList VisibleTexts(QWidget& window);

}  // namespace kelmora::language_tests
