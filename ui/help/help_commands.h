// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>

#include "ui/help/help_requester.h"

namespace kelmora {

// What the player asks the help for: the four items of the Help menu (F1 in the main window is
// Contents) and F1 in the options dialog.
enum class HelpTopic {
    HowToUseHelp,   // "&How to use Help": command 4
    Contents,       // "&Contents": command 3
    Index,          // "&Index": keyword "" with command 257
    HowToPlay,      // "How to &play": keyword "How to play", translated, with command 257
    OptionsDialog,  // F1 in the options dialog: context 2 with command 1
};

// The one way from a topic to a help request: sets HelpKey or HelpContext where the command
// reads it, then HelpCommand, then calls ShowHelp. The requester keeps every other field as the
// last request left it.
void RequestHelp(HelpRequester& help, HelpTopic topic);

}  // namespace kelmora

Q_DECLARE_METATYPE(kelmora::HelpTopic)
