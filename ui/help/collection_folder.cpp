#include "ui/help/collection_folder.h"

#include <QDir>
#include <QFileInfo>

namespace kelmora {

namespace {

constexpr char kFolderTemplate[] = "kelmora-XXXXXX";

std::unique_ptr<QTemporaryDir> MakeFolderIn(const QString& parent) {
    auto folder =
        std::make_unique<QTemporaryDir>(QDir(parent).filePath(QLatin1String(kFolderTemplate)));
    if (!folder->isValid()) return nullptr;
    return folder;
}

}  // namespace

QString CollectionFolderParent() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo info(runtime);
    if (!runtime.isEmpty() && info.isAbsolute() && info.isDir() && info.isWritable()) {
        return info.absoluteFilePath();
    }
    return QDir::tempPath();
}

std::unique_ptr<QTemporaryDir> MakeCollectionFolder() {
    const QString parent = CollectionFolderParent();
    if (auto folder = MakeFolderIn(parent)) return folder;
    if (parent == QDir::tempPath()) return nullptr;
    return MakeFolderIn(QDir::tempPath());
}

}  // namespace kelmora
