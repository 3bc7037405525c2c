#include "help_commands.h"

namespace kelmora {

void ShowHelpOnHelp(HelpRequester& help) {
    help.HelpCommand = kHelpHelpOnHelp;
    help.ShowHelp();
}

void ShowHelpContents(HelpRequester& help) {
    help.HelpCommand = kHelpContents;
    help.ShowHelp();
}

void ShowHelpIndex(HelpRequester& help) {
    help.HelpKey = QString();
    help.HelpCommand = kHelpKey;
    help.ShowHelp();
}

void ShowHowToPlay(HelpRequester& help) {
    help.HelpKey = QStringLiteral("How to play");
    help.HelpCommand = kHelpKey;
    help.ShowHelp();
}

void ShowOptionsHelp(HelpRequester& help) {
    help.HelpContext = kOptionsHelpContext;
    help.HelpCommand = kHelpContext;
    help.ShowHelp();
}

}  // namespace kelmora
