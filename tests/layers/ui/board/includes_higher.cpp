// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file of the board's folder that reaches up to the windows.
#include "ui/board/board_view.h"
#include "ui/windows/frm_main.h"
