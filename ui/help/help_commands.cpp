// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_commands.h"

#include <QCoreApplication>

namespace kelmora {

void RequestHelp(HelpRequester& help, HelpTopic topic) {
    switch (topic) {
        case HelpTopic::HowToUseHelp:
            help.HelpCommand = kHelpHelpOnHelp;
            break;
        case HelpTopic::Contents:
            help.HelpCommand = kHelpContents;
            break;
        case HelpTopic::Index:
            help.HelpKey = QString();
            help.HelpCommand = kHelpKey;
            break;
        case HelpTopic::HowToPlay:
            //: The keyword of the page "How to play" in the index of this language's help file.
            help.HelpKey = QCoreApplication::translate("HelpCommands", "How to play");
            help.HelpCommand = kHelpKey;
            break;
        case HelpTopic::OptionsDialog:
            help.HelpContext = kOptionsHelpContext;
            help.HelpCommand = kHelpContext;
            break;
    }
    help.ShowHelp();
}

}  // namespace kelmora
