// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer on the help file built with the program, and the help sink that opens it.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>
#include <vector>

#include "help_test_support.h"
#include "ui/help/help_commands.h"
#include "ui/help/help_viewer.h"
#include "ui/help/viewer_help_sink.h"

namespace kelmora {
namespace {

// KELMORA_BUILT_HELP_FILE: the help file the build compiles beside the program.
QString BuiltHelpFolder() {
    return QFileInfo(QStringLiteral(KELMORA_BUILT_HELP_FILE)).absolutePath();
}

// The real help sink on the built help file; problems are recorded instead of shown in a box.
class HelpViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(QStringLiteral(KELMORA_BUILT_HELP_FILE)));
        sink_ = std::make_unique<ViewerHelpSink>(
            QStringList{BuiltHelpFolder()},
            [this](const QString& message) { problems_.push_back(message); });
        requester_ = std::make_unique<HelpRequester>(*sink_);
    }
    HelpRequester& Help() { return *requester_; }

    HelpViewer& Viewer() {
        HelpViewer* viewer = sink_->Viewer();
        EXPECT_NE(viewer, nullptr);
        return *viewer;
    }
    QString PageFile() { return Viewer().CurrentPage().fileName(); }
    QString PageText() { return Viewer().findChild<QTextBrowser*>()->toPlainText(); }
    bool WaitForIndex() {
        return QTest::qWaitFor([this] { return Viewer().IsIndexReady(); }, 20000);
    }

    std::unique_ptr<ViewerHelpSink> sink_;
    std::unique_ptr<HelpRequester> requester_;
    std::vector<QString> problems_;
};

TEST_F(HelpViewerTest, ContentsCommandShowsTheContentsPage) {
    RequestHelp(Help(), HelpTopic::Contents);
    EXPECT_TRUE(problems_.empty());
    EXPECT_EQ(PageFile(), QStringLiteral("index.html"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("Kelmora Help")));
    EXPECT_TRUE(Viewer().isVisible());
}

TEST_F(HelpViewerTest, HelpOnHelpCommandShowsTheViewersOwnPage) {
    RequestHelp(Help(), HelpTopic::HowToUseHelp);
    EXPECT_EQ(Viewer().CurrentPage(), HelpViewer::kHelpOnHelpPage);
    EXPECT_TRUE(PageText().contains(QStringLiteral("How to use Help")));
}

TEST_F(HelpViewerTest, KeywordHowToPlayShowsItsTopic) {
    RequestHelp(Help(), HelpTopic::HowToPlay);
    EXPECT_EQ(PageFile(), QStringLiteral("how_to_play.html"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("Dropping a piece")));
}

TEST_F(HelpViewerTest, EmptyKeywordShowsTheWholeIndex) {
    RequestHelp(Help(), HelpTopic::Index);
    EXPECT_TRUE(Viewer().IndexShown());
    EXPECT_TRUE(Viewer().IndexFilter().isEmpty());
    ASSERT_TRUE(WaitForIndex());
    const QStringList keywords = Viewer().IndexKeywords();
    EXPECT_TRUE(keywords.contains(QStringLiteral("How to play")));
    EXPECT_TRUE(keywords.contains(QStringLiteral("Levels")));
}

TEST_F(HelpViewerTest, UnknownKeywordShowsTheIndexFilteredByIt) {
    Help().HelpKey = QStringLiteral("Level");
    Help().HelpCommand = kHelpKey;
    Help().ShowHelp();
    EXPECT_TRUE(Viewer().IndexShown());
    EXPECT_EQ(Viewer().IndexFilter(), QStringLiteral("Level"));
    ASSERT_TRUE(WaitForIndex());
    const QStringList keywords = Viewer().IndexKeywords();
    EXPECT_TRUE(keywords.contains(QStringLiteral("Levels")));
    EXPECT_FALSE(keywords.contains(QStringLiteral("How to play")));
}

TEST_F(HelpViewerTest, OptionsContextShowsTheOptionsTopic) {
    RequestHelp(Help(), HelpTopic::OptionsDialog);
    EXPECT_EQ(PageFile(), QStringLiteral("options.html"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("The Options dialog")));
}

TEST_F(HelpViewerTest, BackAndForwardRetraceThePagesShown) {
    RequestHelp(Help(), HelpTopic::Contents);
    RequestHelp(Help(), HelpTopic::HowToPlay);
    auto* back = Viewer().findChild<QPushButton*>(QStringLiteral("Back"));
    auto* forward = Viewer().findChild<QPushButton*>(QStringLiteral("Forward"));
    ASSERT_TRUE(back && forward);
    EXPECT_FALSE(forward->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(PageFile(), QStringLiteral("index.html"));
    EXPECT_FALSE(back->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(PageFile(), QStringLiteral("how_to_play.html"));
}

TEST_F(HelpViewerTest, OneViewerServesEveryRequest) {
    RequestHelp(Help(), HelpTopic::Contents);
    HelpViewer* first = sink_->Viewer();
    RequestHelp(Help(), HelpTopic::OptionsDialog);
    EXPECT_EQ(sink_->Viewer(), first);
}

// The help file and its collection in a folder of their own: the viewer reads that collection,
// and once every command has been carried out and the viewer is gone, the folder holds the same
// files with the same bytes.
TEST(HelpViewerFiles, ReadsTheCollectionBesideTheHelpFileAndChangesNoFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(CopyHelpFileAndCollection(QStringLiteral(KELMORA_BUILT_HELP_FILE), folder.path()));
    const std::map<QString, QByteArray> before = FolderContents(folder.path());
    std::vector<QString> problems;
    {
        ViewerHelpSink sink({folder.path()},
                            [&problems](const QString& message) { problems.push_back(message); });
        HelpRequester help(sink);
        for (const HelpTopic topic : {HelpTopic::Contents, HelpTopic::Index, HelpTopic::HowToPlay,
                                      HelpTopic::OptionsDialog, HelpTopic::HowToUseHelp}) {
            RequestHelp(help, topic);
        }
        ASSERT_NE(sink.Viewer(), nullptr);
        EXPECT_EQ(sink.Viewer()->CollectionFile(), folder.filePath(QStringLiteral("Kelmora.qhc")));
        EXPECT_TRUE(QTest::qWaitFor([&sink] { return sink.Viewer()->IsIndexReady(); }, 20000));
        EXPECT_FALSE(sink.Viewer()->IndexKeywords().isEmpty());
    }
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(FolderContents(folder.path()) == before);
}

// A sink whose search folders hold no usable help file.
class MissingHelpFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    void Request(const QString& file) {
        ViewerHelpSink sink({folder_.path()}, [this](const QString& m) { problems_.push_back(m); });
        sink.Show(HelpRequest{file, kHelpContents, QString(), 0});
        viewerOpened_ = sink.Viewer() != nullptr;
    }

    QTemporaryDir folder_;
    std::vector<QString> problems_;
    bool viewerOpened_ = false;
};

TEST_F(MissingHelpFile, IsReportedWithTheFileAndTheFolderSearched) {
    Request(QStringLiteral("Kelmora.hlp"));
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_EQ(problems_[0], HelpFileProblemText(QStringLiteral("Kelmora.hlp"), {folder_.path()}));
    EXPECT_FALSE(viewerOpened_);
}

TEST_F(MissingHelpFile, AFileThatIsNoHelpFileIsReportedToo) {
    QFile file(folder_.filePath(QStringLiteral("Kelmora.hlp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a help file");
    file.close();
    Request(QStringLiteral("Kelmora.hlp"));
    EXPECT_EQ(problems_.size(), 1u);
    EXPECT_FALSE(viewerOpened_);
}

TEST_F(MissingHelpFile, APathInTheFileNameIsNeverFollowed) {
    // The real help file, reachable from the search folder only through a path.
    const QString relative =
        QDir(folder_.path()).relativeFilePath(QStringLiteral(KELMORA_BUILT_HELP_FILE));
    Request(relative);
    EXPECT_EQ(problems_.size(), 1u);
    EXPECT_FALSE(viewerOpened_);
}

}  // namespace
}  // namespace kelmora
