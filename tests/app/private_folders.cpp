// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "private_folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace kelmora {

namespace {

// Each variable with its folder, named after it in the object's folder.
constexpr const char* kVariables[] = {"HOME",           "TMPDIR",          "XDG_RUNTIME_DIR",
                                      "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};

}  // namespace

PrivateFolders::PrivateFolders() {
    if (!root_.isValid()) return;
    const QDir root(root_.path());
    for (const char* variable : kVariables) {
        const QString name = QString::fromLatin1(variable);
        // As a user's own: readable, writable and searchable by the user alone (Qt asks it of
        // the runtime folder).
        if (!root.mkdir(name) ||
            !QFile::setPermissions(root.filePath(name), QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner)) {
            return;
        }
    }
    valid_ = true;
}

void PrivateFolders::AddTo(QProcessEnvironment& environment) const {
    for (const char* variable : kVariables) {
        const QString name = QString::fromLatin1(variable);
        environment.insert(name, QDir(root_.path()).filePath(name));
    }
}

QStringList PrivateFolders::Contents() const {
    QStringList contents;
    const QDir root(root_.path());
    QDirIterator entries(root_.path(),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = root.relativeFilePath(entries.next());
        if (path.contains(QLatin1Char('/'))) contents << path;
    }
    contents.sort();
    return contents;
}

}  // namespace kelmora
