// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Links on the help pages, clicked with the mouse: a link into the help opens its page in the
// viewer, with Back and Forward, and nothing of it reaches the desktop; a link to an address
// outside the help goes to the desktop, and the player is told when nothing there takes it.

#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <memory>
#include <vector>

#include "ui/help/viewer/help_viewer.h"
#include "ui/help/viewer/viewer_help_sink.h"
#include "ui/platform/game_language.h"

// Addresses in failure messages.
void PrintTo(const QUrl& url, std::ostream* os) {
    *os << url.toString().toStdString();
}

namespace kelmora {
namespace {

// Stands in for the desktop: every address handed to it is kept.
class RecordingDesktop : public QObject {
    Q_OBJECT
  public slots:
    void Open(const QUrl& url) { Opened.push_back(url); }

  public:
    std::vector<QUrl> Opened;
};

// A link of the page shown: its address as written, and the place of a character of its text.
struct PageLink {
    QString href;
    int position = 0;
};

std::vector<PageLink> LinksOf(const QTextDocument& document) {
    std::vector<PageLink> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString previous;  // a link may run over fragments of different formats
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (!href.isEmpty() && href != previous) {
                // The first character that is not a blank: a blank at the end of a line may
                // take no room.
                const QString text = fragment.text();
                int at = 0;
                while (at + 1 < text.size() && text[at].isSpace()) ++at;
                links.push_back({href, fragment.position() + at});
            }
            previous = href;
        }
    }
    return links;
}

// The help viewer on the built help file, its contents page shown, with the desktop recorded.
// A problem reported is a failure unless the case takes it out of problems_.
class HelpLinks : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* scheme : {"qthelp", "qrc", "file", "http", "https", "mailto"}) {
            HandToRecorder(QString::fromLatin1(scheme));
        }
        sink_ = std::make_unique<ViewerHelpSink>(
            QStringList{QFileInfo(QStringLiteral(KELMORA_BUILT_HELP_FILE)).absolutePath()},
            GameLanguage(), [this](const QString& message) { problems_.push_back(message); });
        sink_->Show(HelpTopic::Contents);
        viewer_ = sink_->Viewer();
        ASSERT_NE(viewer_, nullptr);
        browser_ = viewer_->findChild<QTextBrowser*>();
        back_ = viewer_->findChild<QPushButton*>(QStringLiteral("Back"));
        forward_ = viewer_->findChild<QPushButton*>(QStringLiteral("Forward"));
        ASSERT_TRUE(browser_ && back_ && forward_);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_));
    }

    void TearDown() override {
        for (const QString& problem : problems_) ADD_FAILURE() << problem.toStdString();
        sink_.reset();
        for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
    }

    void HandToRecorder(const QString& scheme) {
        if (scheme.isEmpty() || schemes_.contains(scheme)) return;
        QDesktopServices::setUrlHandler(scheme, &desktop_, "Open");
        schemes_.insert(scheme);
    }

    // Every page of the help file, as its contents tree lists them.
    std::vector<QUrl> ContentsPages() {
        auto* tree = viewer_->findChild<QHelpContentWidget*>();
        auto* model = tree ? qobject_cast<QHelpContentModel*>(tree->model()) : nullptr;
        if (model == nullptr) return {};
        const bool created = QTest::qWaitFor(
            [model] { return !model->isCreatingContents() && model->rowCount() > 0; }, 20000);
        if (!created) return {};
        std::vector<QUrl> pages;
        std::vector<QModelIndex> open{QModelIndex()};
        while (!open.empty()) {
            const QModelIndex parent = open.back();
            open.pop_back();
            for (int row = 0; row < model->rowCount(parent); ++row) {
                const QModelIndex item = model->index(row, 0, parent);
                pages.push_back(model->contentItemAt(item)->url());
                open.push_back(item);
            }
        }
        return pages;
    }

    // Clicks the link as the player would: scrolled into view, the left button on its text.
    ::testing::AssertionResult Click(const PageLink& link) {
        QTextCursor cursor(browser_->document());
        cursor.setPosition(link.position);
        browser_->setTextCursor(cursor);
        browser_->ensureCursorVisible();
        // Just right of the caret: on the character after it.
        const QRect caret = browser_->cursorRect(cursor);
        const QPoint at(caret.left() + 2, caret.center().y());
        if (browser_->anchorAt(at) != link.href) {
            return ::testing::AssertionFailure()
                   << "a click at (" << at.x() << ", " << at.y() << ") would miss the link";
        }
        QTest::mouseClick(browser_->viewport(), Qt::LeftButton, {}, at);
        return ::testing::AssertionSuccess();
    }

    QUrl Shown() const { return browser_->source(); }
    std::string ShownText() const { return browser_->toPlainText().toStdString(); }

    RecordingDesktop desktop_;
    QSet<QString> schemes_;
    std::vector<QString> problems_;
    std::unique_ptr<ViewerHelpSink> sink_;
    HelpViewer* viewer_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
};

TEST_F(HelpLinks, EveryLinkOfEveryPageOpensItsPageInTheViewerWithBackAndForward) {
    std::vector<QUrl> pages = ContentsPages();
    ASSERT_GT(pages.size(), 1u) << "the contents tree lists no pages";
    pages.push_back(HelpViewer::kHelpOnHelpPage);
    QSet<QUrl> seen(pages.begin(), pages.end());

    int followed = 0;
    // Pages that only links reach are appended as they are found.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const QUrl page = pages[i];
        SCOPED_TRACE(page.toString().toStdString());
        browser_->setSource(page);
        ASSERT_EQ(Shown(), page);
        ASSERT_FALSE(ShownText().empty());
        const std::vector<PageLink> links = LinksOf(*browser_->document());
        for (const PageLink& link : links) {
            SCOPED_TRACE(link.href.toStdString());
            const QUrl target = page.resolved(QUrl(link.href));
            HandToRecorder(target.scheme());

            // What the linked page shows when opened directly.
            browser_->setSource(target);
            const std::string targetText = ShownText();
            EXPECT_FALSE(targetText.empty());
            browser_->setSource(page);

            ASSERT_TRUE(Click(link));
            EXPECT_EQ(Shown(), target);
            EXPECT_EQ(ShownText(), targetText);
            EXPECT_TRUE(back_->isEnabled());
            QTest::mouseClick(back_, Qt::LeftButton);
            EXPECT_EQ(Shown(), page);
            EXPECT_TRUE(forward_->isEnabled());
            QTest::mouseClick(forward_, Qt::LeftButton);
            EXPECT_EQ(Shown(), target);
            EXPECT_EQ(ShownText(), targetText);
            ++followed;

            const QUrl targetPage = target.adjusted(QUrl::RemoveFragment);
            if (!seen.contains(targetPage)) {
                seen.insert(targetPage);
                pages.push_back(targetPage);
            }
        }
    }
    EXPECT_GT(followed, 0) << "no page has a link";
    for (const QUrl& url : desktop_.Opened) {
        ADD_FAILURE() << "handed to the desktop: " << url.toString().toStdString();
    }
}

// Addresses outside the help that a page may link to.
struct OutsideLink {
    const char* name;
    const char* address;
};

void PrintTo(const OutsideLink& link, std::ostream* os) {
    *os << link.address;
}

class HelpLinkOutside : public HelpLinks, public ::testing::WithParamInterface<OutsideLink> {};

TEST_P(HelpLinkOutside, GoesToTheDesktopAndTheViewerStays) {
    const QUrl address(QString::fromLatin1(GetParam().address));
    const QUrl page = Shown();
    browser_->setHtml(QStringLiteral("<p>See <a href=\"%1\">elsewhere</a>.</p>")
                          .arg(address.toString(QUrl::FullyEncoded)));
    const std::string text = ShownText();
    const std::vector<PageLink> links = LinksOf(*browser_->document());
    ASSERT_EQ(links.size(), 1u);

    ASSERT_TRUE(Click(links[0]));
    ASSERT_EQ(desktop_.Opened.size(), 1u);
    EXPECT_EQ(desktop_.Opened[0], address);
    EXPECT_EQ(Shown(), page);
    EXPECT_EQ(ShownText(), text);
    EXPECT_FALSE(forward_->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, HelpLinkOutside,
    ::testing::Values(OutsideLink{"WebPage", "https://example.org/kelmora/rules.html#lines"},
                      OutsideLink{"PlainWebPage", "http://example.org/"},
                      OutsideLink{"MailAddress", "mailto:player@example.org"},
                      OutsideLink{"LocalFile", "file:///usr/share/doc/kelmora/README"}),
    [](const ::testing::TestParamInfo<OutsideLink>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST_F(HelpLinks, ALinkNoProgramTakesIsReportedWithItsAddressAndTheViewerStays) {
    // No handler takes this scheme, and the offscreen platform opens no address itself: the
    // desktop refuses the link.
    const QUrl address(QStringLiteral("kelmora-nowhere:rules#lines"));
    const QUrl page = Shown();
    browser_->setHtml(QStringLiteral("<p>See <a href=\"%1\">nowhere</a>.</p>")
                          .arg(address.toString(QUrl::FullyEncoded)));
    const std::string text = ShownText();
    const std::vector<PageLink> links = LinksOf(*browser_->document());
    ASSERT_EQ(links.size(), 1u);

    ASSERT_TRUE(Click(links[0]));
    ASSERT_EQ(problems_.size(), 1u);
    const QStringList lines = problems_[0].split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("    kelmora-nowhere:rules#lines")))
        << problems_[0].toStdString();
    problems_.clear();
    EXPECT_TRUE(desktop_.Opened.empty());
    EXPECT_EQ(Shown(), page);
    EXPECT_EQ(ShownText(), text);
    EXPECT_FALSE(forward_->isEnabled());
}

}  // namespace
}  // namespace kelmora

#include "help_links_test.moc"
