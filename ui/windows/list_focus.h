// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QListWidget;

namespace kelmora {

// A value list for the screen reader. When the list takes the keyboard, a listening screen reader
// is told that its chosen item has the focus, so that the value is spoken with the list and not
// only the list's name and size. A screen reader reports a list's current item as focused, so a
// hidden list keeps its chosen (selected) item but has no current one.
void TellChosenItemOnFocus(QListWidget& list);

// A focus mark for a value list that has the keyboard: a dotted frame inside its chosen item, drawn
// while the list has the focus and the keyboard brought it there or has been used in it since
// (Tab, Shift+Tab, an access key, a key pressed in the list). A list given the focus by a click, or
// by the dialog as it opens, looks as it always did until a key is pressed in it.
void MarkKeyboardFocus(QListWidget& list);

// The row of the list's chosen item, or -1.
int ChosenRow(const QListWidget& list);

}  // namespace kelmora
