// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kelmora {

// Command numbers of a help request: what the help viewer is asked to show.
inline constexpr int kHelpContext = 1;     // the topic with the context number HelpContext
inline constexpr int kHelpContents = 3;    // the contents page of the help file
inline constexpr int kHelpHelpOnHelp = 4;  // the viewer's own page on how to use help
inline constexpr int kHelpKey = 257;       // the topic under the keyword HelpKey; "" = the index

// Help context number of the options dialog (F1 there).
inline constexpr int kOptionsHelpContext = 2;

// The program's help file, named without a directory.
inline constexpr char kHelpFileName[] = "Kelmora.hlp";

// One request as it leaves the requester: the help file, the command and what the command reads
// (Key for kHelpKey, Context for kHelpContext).
struct HelpRequest {
    QString File;
    int Command = 0;
    QString Key;
    int Context = 0;

    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// Whatever carries out help requests: the program's help viewer, or a recorder in tests.
class HelpSink {
  public:
    virtual ~HelpSink() = default;
    virtual void Show(const HelpRequest& request) = 0;
};

}  // namespace kelmora
