// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the help viewer keeps its collection file: in the user's runtime folder when there is a
// usable one, else in the temporary folder.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "ui/help/collection_folder.h"

namespace kelmora {
namespace {

// What XDG_RUNTIME_DIR holds.
enum class Runtime { Usable, Unset, Empty, Relative, Missing, AFile };
enum class Expected { InRuntime, InTemp };

// Pairs a state of XDG_RUNTIME_DIR with the folder in which the collection folder should then be
// made.
struct FolderCase {
    const char* name;
    Runtime runtime;
    Expected expected;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case gets a runtime folder and a temporary folder of its own; the environment is put
// back afterwards.
class CollectionFolder : public ::testing::TestWithParam<FolderCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid() && temp_.isValid());
        // The old values are read before anything is changed. An unset variable and an empty one
        // both read as an empty array, so a flag beside each value tells them apart for the
        // restore.
        runtimeWas_ = qgetenv("XDG_RUNTIME_DIR");
        hadRuntime_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        tempWas_ = qgetenv("TMPDIR");
        hadTemp_ = qEnvironmentVariableIsSet("TMPDIR");
        // Qt takes its temporary folder from TMPDIR on Unix, so a fallback lands in this case's
        // own folder and can be recognised there.
        qputenv("TMPDIR", QFile::encodeName(temp_.path()));
        switch (GetParam().runtime) {
            case Runtime::Usable:
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
                break;
            case Runtime::Unset:
                qunsetenv("XDG_RUNTIME_DIR");
                break;
            case Runtime::Empty:
                qputenv("XDG_RUNTIME_DIR", "");
                break;
            case Runtime::Relative:
                // The path leads to the existing runtime folder from the current one, so being
                // relative is the only thing that can rule it out.
                qputenv("XDG_RUNTIME_DIR",
                        QFile::encodeName(QDir::current().relativeFilePath(runtime_.path())));
                break;
            case Runtime::Missing:
                // Nothing creates this entry, so the path is absolute but leads nowhere.
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.filePath("gone")));
                break;
            case Runtime::AFile: {
                // Opening for writing creates the file, which gives a path that exists but is no
                // folder.
                QFile file(runtime_.filePath("file"));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(file.fileName()));
                break;
            }
        }
    }

    void TearDown() override {
        // A variable that was unset before is removed again, not left behind as an empty one.
        if (hadRuntime_) {
            qputenv("XDG_RUNTIME_DIR", runtimeWas_);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
        if (hadTemp_) {
            qputenv("TMPDIR", tempWas_);
        } else {
            qunsetenv("TMPDIR");
        }
    }

    // Resolves symbolic links, since a temporary path may run through one. The test resolves its
    // side too, so the two compare equal whichever spelling was used.
    QString ExpectedParent() const {
        const QTemporaryDir& parent = GetParam().expected == Expected::InRuntime ? runtime_ : temp_;
        return QFileInfo(parent.path()).canonicalFilePath();
    }

    QTemporaryDir runtime_;
    QTemporaryDir temp_;
    QByteArray runtimeWas_;
    QByteArray tempWas_;
    bool hadRuntime_ = false;
    bool hadTemp_ = false;
};

TEST_P(CollectionFolder, IsMadeInTheRuntimeFolderWhenUsable) {
    std::unique_ptr<QTemporaryDir> folder = MakeCollectionFolder();
    // Stops the test here on null, because the lines below dereference the pointer.
    ASSERT_NE(folder, nullptr);
    const QFileInfo made(folder->path());
    EXPECT_TRUE(made.isDir());
    EXPECT_TRUE(made.fileName().startsWith(QLatin1String("kelmora-")));
    // The prefix "kelmora-" has 8 characters and QTemporaryDir's random part has 6, which makes
    // 14.
    EXPECT_EQ(made.fileName().size(), 14);
    EXPECT_EQ(QFileInfo(made.absolutePath()).canonicalFilePath(), ExpectedParent());
    // The parent reported on its own must agree with the one really used.
    EXPECT_EQ(QFileInfo(CollectionFolderParent()).canonicalFilePath(), ExpectedParent());

    // The path is copied out first, because resetting the pointer destroys the object that holds
    // it. That destruction also removes the folder from the disk, as the last check confirms.
    const QString path = folder->path();
    folder.reset();
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Only an existing folder given by an absolute path is used; the other five states fall back to
// the temporary folder.
INSTANTIATE_TEST_SUITE_P(
    RuntimeFolders, CollectionFolder,
    ::testing::Values(FolderCase{"Usable", Runtime::Usable, Expected::InRuntime},
                      FolderCase{"Unset", Runtime::Unset, Expected::InTemp},
                      FolderCase{"Empty", Runtime::Empty, Expected::InTemp},
                      FolderCase{"Relative", Runtime::Relative, Expected::InTemp},
                      FolderCase{"Missing", Runtime::Missing, Expected::InTemp},
                      FolderCase{"AFile", Runtime::AFile, Expected::InTemp}),
    [](const ::testing::TestParamInfo<FolderCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

}  // namespace
}  // namespace kelmora
