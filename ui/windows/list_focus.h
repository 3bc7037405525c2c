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

// The row of the list's chosen item, or -1.
int ChosenRow(const QListWidget& list);

}  // namespace kelmora
