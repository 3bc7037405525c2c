#pragma once

class QListWidget;

namespace kelmora {

// When the list takes the keyboard, a listening screen reader is told that its chosen item has
// the focus, so that the value is spoken with the list and not only the list's name and size.
void TellChosenItemOnFocus(QListWidget& list);

}  // namespace kelmora
