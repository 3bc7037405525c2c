// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file that includes a header by its bare name.
#include "board_view.h"
