// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "ui/help/help_request.h"

namespace kelmora {

// The help requester of the main window: it has no visible part. The window sets HelpKey,
// HelpCommand or HelpContext before each request and calls ShowHelp, which hands them with
// HelpFile to the sink. The fields keep their values between requests.
class HelpRequester {
  public:
    explicit HelpRequester(HelpSink& sink) : sink_(sink) {}

    QString HelpFile = QString::fromLatin1(kHelpFileName);
    int HelpCommand = 0;
    QString HelpKey;
    int HelpContext = 0;

    void ShowHelp();

  private:
    HelpSink& sink_;
};

}  // namespace kelmora
