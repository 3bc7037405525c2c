// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_requester.h"

namespace kelmora {

void HelpRequester::ShowHelp() {
    sink_.Show(HelpRequest{HelpFile, HelpCommand, HelpKey, HelpContext});
}

}  // namespace kelmora
