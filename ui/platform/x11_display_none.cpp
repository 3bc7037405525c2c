// A program built without X11 (KELMORA_X11 off) leaves finding the X server to Qt.

#include "ui/platform/x11_display.h"

namespace kelmora {

std::optional<bool> X11DisplayReachable() {
    return std::nullopt;
}

void ReleaseX11Probe() {}

}  // namespace kelmora
