// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file of the game's folder that uses Qt.
#include <QString>

#include "game/settings.h"
