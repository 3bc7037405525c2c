// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/x11_display.h"

#include <xcb/xcb.h>

namespace kelmora {

namespace {

xcb_connection_t* probe = nullptr;

}  // namespace

std::optional<bool> X11DisplayReachable() {
    ReleaseX11Probe();
    // xcb_connect never returns null: a failed attempt also gives a connection object, which stays
    // in probe until ReleaseX11Probe() frees it like a working one.
    probe = xcb_connect(nullptr, nullptr);
    return xcb_connection_has_error(probe) == 0;
}

void ReleaseX11Probe() {
    if (probe != nullptr) xcb_disconnect(probe);
    probe = nullptr;
}

}  // namespace kelmora
