// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace kelmora {

// The size of the windows' font, in points.
inline constexpr double kDesignPointSize = 8.25;

// The fonts of the windows are drawn in "MS Sans Serif". Where this desktop lacks that family the
// desktop's own sans-serif font (fontconfig's, for the generic family) stands in, at the same size
// and weight, on every platform alike.
QFont DesignFont(double pointSize, bool bold, bool underline = false);

}  // namespace kelmora
