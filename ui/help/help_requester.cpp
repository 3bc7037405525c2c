#include "ui/help/help_requester.h"

namespace kelmora {

void HelpRequester::ShowHelp() {
    sink_.Show(HelpRequest{HelpFile, HelpCommand, HelpKey, HelpContext});
}

}  // namespace kelmora
