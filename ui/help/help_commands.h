#pragma once

#include "help_requester.h"

namespace kelmora {

// The help commands of the Help menu and of the options dialog. Each sets HelpKey (where the
// command reads it), then HelpCommand, then calls ShowHelp.

void ShowHelpOnHelp(HelpRequester& help);    // "&How to use Help": command 4
void ShowHelpContents(HelpRequester& help);  // "&Contents" and F1 in the main window: command 3
void ShowHelpIndex(HelpRequester& help);     // "&Index": keyword "" with command 257
void ShowHowToPlay(HelpRequester& help);     // "How to &play": keyword "How to play", command 257
void ShowOptionsHelp(HelpRequester& help);   // F1 in the options dialog: context 2, command 1

}  // namespace kelmora
