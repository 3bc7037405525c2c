// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

namespace kelmora {

// The viewer's own page on how to use help in a language (English: ""), HelpViewer::kHelpOnHelpPage
// (the English page) where the language has none.
QUrl HelpOnHelpPage(const QString& language);

}  // namespace kelmora
