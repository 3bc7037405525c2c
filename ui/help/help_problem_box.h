// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kelmora {

// How the program tells the player of a problem with the help: a warning box with the message,
// over the active window. It returns at once; the box goes when the player closes it.
void ShowHelpProblemBox(const QString& message);

}  // namespace kelmora
