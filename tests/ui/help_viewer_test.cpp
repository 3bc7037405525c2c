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
#include "ui/help/viewer/help_viewer.h"
#include "ui/help/viewer/viewer_help_sink.h"
#include "ui/platform/game_language.h"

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
            QStringList{BuiltHelpFolder()}, GameLanguage(),
            [this](const QString& message) { problems_.push_back(message); });
    }
    void Request(HelpTopic topic) { sink_->Show(topic); }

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
    std::vector<QString> problems_;
};

TEST_F(HelpViewerTest, ContentsCommandShowsTheContentsPage) {
    Request(HelpTopic::Contents);
    EXPECT_TRUE(problems_.empty());
    EXPECT_EQ(PageFile(), QStringLiteral("index.html"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("Kelmora Help")));
    EXPECT_TRUE(Viewer().isVisible());
}

TEST_F(HelpViewerTest, HelpOnHelpCommandShowsTheViewersOwnPage) {
    Request(HelpTopic::HowToUseHelp);
    EXPECT_EQ(Viewer().CurrentPage(), HelpViewer::kHelpOnHelpPage);
    EXPECT_TRUE(PageText().contains(QStringLiteral("How to use Help")));
}

TEST_F(HelpViewerTest, KeywordHowToPlayShowsItsTopic) {
    Request(HelpTopic::HowToPlay);
    EXPECT_EQ(PageFile(), QStringLiteral("how_to_play.html"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("Dropping a piece")));
}

TEST_F(HelpViewerTest, EmptyKeywordShowsTheWholeIndex) {
    Request(HelpTopic::Index);
    EXPECT_TRUE(Viewer().IndexShown());
    EXPECT_TRUE(Viewer().IndexFilter().isEmpty());
    ASSERT_TRUE(WaitForIndex());
    const QStringList keywords = Viewer().IndexKeywords();
    EXPECT_TRUE(keywords.contains(QStringLiteral("How to play")));
    EXPECT_TRUE(keywords.contains(QStringLiteral("Levels")));
}

TEST_F(HelpViewerTest, UnknownKeywordShowsTheIndexFilteredByIt) {
    Request(HelpTopic::Contents);
    Viewer().ShowKeyword(QStringLiteral("Level"));
    EXPECT_TRUE(Viewer().IndexShown());
    EXPECT_EQ(Viewer().IndexFilter(), QStringLiteral("Level"));
    ASSERT_TRUE(WaitForIndex());
    const QStringList keywords = Viewer().IndexKeywords();
    EXPECT_TRUE(keywords.contains(QStringLiteral("Levels")));
    EXPECT_FALSE(keywords.contains(QStringLiteral("How to play")));
}

TEST_F(HelpViewerTest, OptionsContextShowsTheOptionsTopic) {
    Request(HelpTopic::OptionsDialog);
    EXPECT_EQ(PageFile(), QStringLiteral("options.html"));
    EXPECT_TRUE(PageText().contains(QStringLiteral("The Options dialog")));
}

TEST_F(HelpViewerTest, BackAndForwardRetraceThePagesShown) {
    Request(HelpTopic::Contents);
    Request(HelpTopic::HowToPlay);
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

// Each topic shows its own page whatever was asked for before it: the index whole after How to
// play, the contents and the options page out of the index.
TEST_F(HelpViewerTest, EachTopicShowsItsPageWhateverCameBefore) {
    struct Step {
        HelpTopic topic;
        const char* page;  // the page's file name
        bool index;        // whether the index is shown, unfiltered, beside it
    };
    const Step steps[] = {
        {HelpTopic::HowToPlay, "how_to_play.html", false},
        {HelpTopic::Contents, "index.html", false},
        {HelpTopic::Index, "index.html", true},
        {HelpTopic::HowToUseHelp, "how_to_use_help.html", true},
        {HelpTopic::HowToPlay, "how_to_play.html", true},
        {HelpTopic::Index, "how_to_play.html", true},
        {HelpTopic::OptionsDialog, "options.html", false},
        {HelpTopic::Contents, "index.html", false},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "step " << ++n);
        Request(step.topic);
        EXPECT_EQ(PageFile(), QString::fromLatin1(step.page));
        EXPECT_EQ(Viewer().IndexShown(), step.index);
        if (step.index) {
            EXPECT_TRUE(Viewer().IndexFilter().isEmpty());
        }
    }
    EXPECT_TRUE(problems_.empty());
}

TEST_F(HelpViewerTest, OneViewerServesEveryRequest) {
    Request(HelpTopic::Contents);
    HelpViewer* first = sink_->Viewer();
    Request(HelpTopic::OptionsDialog);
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
        ViewerHelpSink sink({folder.path()}, GameLanguage(),
                            [&problems](const QString& message) { problems.push_back(message); });
        for (const HelpTopic topic : {HelpTopic::Contents, HelpTopic::Index, HelpTopic::HowToPlay,
                                      HelpTopic::OptionsDialog, HelpTopic::HowToUseHelp}) {
            sink.Show(topic);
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
    void RequestIn(const QString& searched) {
        ViewerHelpSink sink({searched}, GameLanguage(),
                            [this](const QString& m) { problems_.push_back(m); });
        sink.Show(HelpTopic::Contents);
        viewerOpened_ = sink.Viewer() != nullptr;
    }
    void Request() { RequestIn(folder_.path()); }

    QTemporaryDir folder_;
    std::vector<QString> problems_;
    bool viewerOpened_ = false;
};

TEST_F(MissingHelpFile, IsReportedWithTheFileAndTheFolderSearched) {
    Request();
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_EQ(problems_[0], HelpFileProblemText(QStringLiteral("Kelmora.hlp"), {folder_.path()}));
    EXPECT_FALSE(viewerOpened_);
}

TEST_F(MissingHelpFile, AFileThatIsNoHelpFileIsReportedToo) {
    QFile file(folder_.filePath(QStringLiteral("Kelmora.hlp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a help file");
    file.close();
    Request();
    EXPECT_EQ(problems_.size(), 1u);
    EXPECT_FALSE(viewerOpened_);
}

TEST_F(MissingHelpFile, AHelpFileOutsideTheSearchFoldersIsNeverUsed) {
    // The real help file with its collection, one folder above the one searched.
    ASSERT_TRUE(CopyHelpFileAndCollection(QStringLiteral(KELMORA_BUILT_HELP_FILE), folder_.path()));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("program")));
    const QString searched = folder_.filePath(QStringLiteral("program"));
    RequestIn(searched);
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_EQ(problems_[0], HelpFileProblemText(QStringLiteral("Kelmora.hlp"), {searched}));
    EXPECT_FALSE(viewerOpened_);
}

}  // namespace
}  // namespace kelmora
