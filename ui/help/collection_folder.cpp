// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/collection_folder.h"

#include <QDir>
#include <QFileInfo>

namespace kelmora {

namespace {

constexpr char kFolderTemplate[] = "kelmora-XXXXXX";

// The temporary folder. For a TMPDIR that names no existing folder Qt gives "", and a folder
// made from "" would land in the current folder: such a TMPDIR is named as it is written, made
// absolute, where no folder can be made.
QString TempFolder() {
    const QString temp = QDir::tempPath();
    if (!temp.isEmpty()) return temp;
    return QDir(qEnvironmentVariable("TMPDIR")).absolutePath();
}

std::unique_ptr<QTemporaryDir> MakeFolderIn(const QString& parent) {
    auto folder =
        std::make_unique<QTemporaryDir>(QDir(parent).filePath(QLatin1String(kFolderTemplate)));
    if (!folder->isValid()) return nullptr;
    return folder;
}

}  // namespace

QString CollectionFolderParent() {
    return CollectionFolderParents().constFirst();
}

QStringList CollectionFolderParents() {
    const QString temp = TempFolder();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo info(runtime);
    if (!runtime.isEmpty() && info.isAbsolute() && info.isDir() && info.isWritable()) {
        const QString usable = info.absoluteFilePath();
        if (usable != temp) return {usable, temp};
    }
    return {temp};
}

std::unique_ptr<QTemporaryDir> MakeCollectionFolder() {
    for (const QString& parent : CollectionFolderParents()) {
        if (auto folder = MakeFolderIn(parent)) return folder;
    }
    return nullptr;
}

}  // namespace kelmora
