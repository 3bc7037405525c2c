// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace kelmora {

// Whether the X server that DISPLAY names accepts a connection; nothing when it cannot be told
// (a program built without X11 tries only the displays of this machine). The connection is kept
// until ReleaseX11Probe(): an X server whose last client leaves resets itself (Xvfb does, an
// XWayland started on demand may end), and Qt's own connection, made right after, would find it
// gone.
std::optional<bool> X11DisplayReachable();
void ReleaseX11Probe();

}  // namespace kelmora
