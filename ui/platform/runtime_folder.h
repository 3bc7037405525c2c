// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace kelmora {

// Qt looks into the user's runtime folder (XDG_RUNTIME_DIR) while it starts its platform, and
// where there is no usable one it makes "runtime-<user>" in the temporary folder and leaves it
// there. While an object of this class lives, an unusable runtime folder (unset, missing, not the
// user's own with access for the user alone) is replaced, on any platform but Wayland's (which
// finds the compositor there), by a new empty folder of the program's in the temporary folder;
// Restore() removes that again and gives back the variable as it was.
class StartUpRuntimeFolder {
  public:
    StartUpRuntimeFolder();
    ~StartUpRuntimeFolder();
    StartUpRuntimeFolder(const StartUpRuntimeFolder&) = delete;
    StartUpRuntimeFolder& operator=(const StartUpRuntimeFolder&) = delete;

    void Restore();

  private:
    bool replaced_ = false;
    bool wasSet_ = false;
    QByteArray former_;
    QByteArray folder_;
};

}  // namespace kelmora
