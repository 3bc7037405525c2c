// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>

namespace kelmora {

// What the player asks the help for: the four items of the Help menu (F1 in the main window is
// Contents) and F1 in the options dialog.
enum class HelpTopic {
    HowToUseHelp,   // the viewer's own page on how to use help
    Contents,       // the contents page of the help file
    Index,          // the whole keyword index
    HowToPlay,      // the page under the keyword "How to play" of the game's language
    OptionsDialog,  // the page of the options dialog
};

// Whatever shows the help a menu item or a key asks for: the program's help viewer, loaded on
// the first request (LoadingHelpSink, which hands the requests to the viewer's ViewerHelpSink), or
// a recorder in tests.
class HelpSink {
  public:
    virtual ~HelpSink() = default;
    virtual void Show(HelpTopic topic) = 0;
    // Closes the help's window where one is open: the program ends with its main window.
    virtual void Close() {}
};

}  // namespace kelmora

Q_DECLARE_METATYPE(kelmora::HelpTopic)
