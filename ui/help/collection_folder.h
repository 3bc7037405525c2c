#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace kelmora {

// The folder the help viewer's collection folder is made in: the user's runtime folder
// (XDG_RUNTIME_DIR) when there is a usable one, for the desktop empties it at logout and so
// clears whatever a crash leaves behind; otherwise the temporary folder.
QString CollectionFolderParent();

// A new, empty folder "kelmora-XXXXXX" there (in the temporary folder should the runtime folder
// refuse it), removed with everything in it when it is destroyed; null when none can be made.
std::unique_ptr<QTemporaryDir> MakeCollectionFolder();

}  // namespace kelmora
