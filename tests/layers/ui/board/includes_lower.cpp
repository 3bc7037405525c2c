// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file of the board's folder that includes only its own folder and those below it.
#include <QWidget>

#include "game/settings.h"
#include "ui/board/board_view.h"
#include "ui/drawing/pictures.h"
