// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program writes no file while it runs, its help open: the folders where a user's program
// keeps files stay empty, and the program's own folder, where its help files lie, stays as it
// was. Killed outright with the help open (as a crash or a power cut ends it), it leaves nothing
// behind either.

#include <gtest/gtest.h>
#include <signal.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <memory>

#include "played_program.h"
#include "private_folders.h"

namespace kelmora {
namespace {

// What the program's folder holds: each entry by name, with a hash of its contents for a file.
std::map<QString, QByteArray> ProgramFolder() {
    std::map<QString, QByteArray> entries;
    const QDir folder = QFileInfo(QStringLiteral(KELMORA_PROGRAM)).dir();
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot)) {
        QByteArray hash;
        QFile file(entry.filePath());
        if (entry.isFile() && file.open(QIODevice::ReadOnly)) {
            QCryptographicHash sum(QCryptographicHash::Sha256);
            sum.addData(&file);
            hash = sum.result();
        }
        entries[entry.fileName()] = hash;
    }
    return entries;
}

std::string Listed(const QStringList& entries) {
    return entries.join(QLatin1Char('\n')).toStdString();
}

// The program in private folders, started and played until its help shows a page.
class ProgramWithHelpOpen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folders_.IsValid());
        programFolder_ = ProgramFolder();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        folders_.AddTo(environment);
        program_ = std::make_unique<PlayedProgram>(environment);
        ASSERT_TRUE(program_->Started());
        ASSERT_TRUE(program_->AwaitLine("help shown")) << "the help did not open\n"
                                                       << program_->Written();
    }

    PrivateFolders folders_;
    std::map<QString, QByteArray> programFolder_;
    std::unique_ptr<PlayedProgram> program_;
};

TEST_F(ProgramWithHelpOpen, WritesNoFile) {
    EXPECT_TRUE(folders_.Contents().isEmpty()) << Listed(folders_.Contents());
    EXPECT_TRUE(ProgramFolder() == programFolder_) << "the program's folder changed";
}

TEST_F(ProgramWithHelpOpen, LeavesNoFileWhenKilled) {
    ASSERT_TRUE(program_->EndBySignal(SIGKILL)) << program_->Written();
    EXPECT_EQ(program_->ExitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(folders_.Contents().isEmpty()) << Listed(folders_.Contents());
    EXPECT_TRUE(ProgramFolder() == programFolder_) << "the program's folder changed";
}

}  // namespace
}  // namespace kelmora
