// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program built without X11 (KELMORA_X11 off) has no X library to ask; for a display on this
// machine (":N" or "unix:N", as desktops name it) it tries the X server's socket itself, and
// leaves any other to Qt.

#include "ui/platform/x11_display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

namespace kelmora {

namespace {

int probe = -1;

// Connects to a Unix socket; abstract names start with '@'.
int Connect(const std::string& path) {
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    if (path[0] == '@') address.sun_path[0] = '\0';
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return fd;
    close(fd);
    return -1;
}

}  // namespace

std::optional<bool> X11DisplayReachable() {
    ReleaseX11Probe();
    const char* display = std::getenv("DISPLAY");
    static const std::regex local("(unix)?:([0-9]+)(\\.[0-9]+)?");
    std::cmatch match;
    if (display == nullptr || !std::regex_match(display, match, local)) return std::nullopt;
    // X servers on Linux listen on an abstract socket and on one in /tmp/.X11-unix.
    const std::string socket = "/tmp/.X11-unix/X" + match[2].str();
    probe = Connect("@" + socket);
    if (probe < 0) probe = Connect(socket);
    return probe >= 0;
}

void ReleaseX11Probe() {
    if (probe >= 0) close(probe);
    probe = -1;
}

}  // namespace kelmora
