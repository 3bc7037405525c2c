#pragma once

#include <optional>

namespace kelmora {

// Whether the X server that DISPLAY names accepts a connection (one is opened and closed again);
// nothing when the program is built without X11 and cannot tell.
std::optional<bool> X11DisplayReachable();

}  // namespace kelmora
