// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace kelmora {

// The folders the help viewer's collection folder is made in, in the order they are tried: the
// user's runtime folder (XDG_RUNTIME_DIR) when there is a usable one, for the desktop empties it
// at logout and so clears whatever a crash leaves behind; then the temporary folder.
QStringList CollectionFolderParents();
// The first of them.
QString CollectionFolderParent();

// A new, empty folder "kelmora-XXXXXX" in the first of those folders that takes it, removed with
// everything in it when it is destroyed; null when none can be made.
std::unique_ptr<QTemporaryDir> MakeCollectionFolder();

}  // namespace kelmora
