// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "game/settings.h"

namespace kelmora {

// The level's name in the program's language ("Beginner", "Anfänger"), as the caption and the
// options dialog show it.
QString LevelText(Int16 level);

}  // namespace kelmora
