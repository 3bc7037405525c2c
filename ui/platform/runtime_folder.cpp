// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <cstdlib>

namespace kelmora {

namespace {

// What Qt accepts without a word: a folder of the user's, readable, writable and searchable by
// the user alone.
bool Usable(const QByteArray& path) {
    struct stat info {};
    if (path.isEmpty() || lstat(path.constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 0777) == 0700;
}

}  // namespace

StartUpRuntimeFolder::StartUpRuntimeFolder() {
    wasSet_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    former_ = qgetenv("XDG_RUNTIME_DIR");
    // The Wayland platform finds the compositor's socket in it: that one is left as it is.
    if (Usable(former_) || qgetenv("QT_QPA_PLATFORM").startsWith("wayland")) return;
    // mkdtemp makes it with mode 0700.
    QByteArray pattern = QFile::encodeName(QDir(QDir::tempPath()).filePath("kelmora-XXXXXX"));
    if (mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    replaced_ = true;
    qputenv("XDG_RUNTIME_DIR", folder_);
}

StartUpRuntimeFolder::~StartUpRuntimeFolder() {
    Restore();
}

void StartUpRuntimeFolder::Restore() {
    if (!replaced_) return;
    replaced_ = false;
    // Qt only looks whether something is there; anything it did leave is removed with it.
    QDir(QFile::decodeName(folder_)).removeRecursively();
    if (wasSet_) {
        qputenv("XDG_RUNTIME_DIR", former_);
    } else {
        qunsetenv("XDG_RUNTIME_DIR");
    }
}

}  // namespace kelmora
