#include "ui/platform/x11_display.h"

#include <xcb/xcb.h>

namespace kelmora {

std::optional<bool> X11DisplayReachable() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

}  // namespace kelmora
