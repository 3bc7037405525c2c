// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer as a screen reader reads it: the contents tree's topics, the page's text and
// the page's links reached with the keyboard.

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QHelpContentWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <variant>

#include "screen_reader.h"
#include "shown_help_viewer.h"
#include "ui/help/viewer/help_viewer.h"

namespace kelmora {
namespace {

using access_tests::ScreenReader;

class HelpViewerReader : public ShownHelpViewer {
  protected:
    void SetUp() override {
        ShownHelpViewer::SetUp();
        if (HasFatalFailure()) return;
        page_ = viewer_->findChild<QTextBrowser*>();
        ASSERT_NE(page_, nullptr);
    }
    // The page's text as the screen reader reads it.
    QAccessibleTextInterface* PageText() {
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(page_);
        return page != nullptr ? page->textInterface() : nullptr;
    }

    ScreenReader reader_;
    QTextBrowser* page_ = nullptr;
};

// The titles of the topics in the model under parent that hold topics of their own.
void CollectParents(const QAbstractItemModel& model, const QModelIndex& parent,
                    QStringList& titles) {
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex topic = model.index(row, 0, parent);
        if (model.rowCount(topic) > 0) {
            titles << topic.data().toString();
            CollectParents(model, topic, titles);
        }
    }
}

TEST_F(HelpViewerReader, OnlyTopicsWithSubtopicsAreExpandable) {
    viewer_->ShowContents();
    auto* contents = viewer_->findChild<QHelpContentWidget*>();
    ASSERT_NE(contents, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return contents->model()->rowCount() > 0; }, 20000));
    QStringList parents;
    CollectParents(*contents->model(), QModelIndex(), parents);
    ASSERT_FALSE(parents.isEmpty());

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(contents);
    ASSERT_NE(tree, nullptr);
    QStringList expandable;
    QStringList expanded;
    int topics = 0;
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface* item = tree->child(i);
        if (item == nullptr || item->role() != QAccessible::TreeItem) continue;
        ++topics;
        const QAccessible::State state = item->state();
        if (state.expandable) expandable << item->text(QAccessible::Name);
        if (state.expanded) expanded << item->text(QAccessible::Name);
    }
    EXPECT_GT(topics, parents.size());
    EXPECT_EQ(expandable.join(u'|'), parents.join(u'|'));
    // The contents show every topic's subtopics.
    EXPECT_EQ(expanded.join(u'|'), parents.join(u'|'));
}

// A page with tables: the document's frame markers are not part of the text.
TEST_F(HelpViewerReader, PageTextHasNoFrameMarkers) {
    viewer_->ShowKeyword(QStringLiteral("How to play"));
    QAccessibleTextInterface* text = PageText();
    ASSERT_NE(text, nullptr);
    const QString whole = text->text(0, text->characterCount());
    ASSERT_TRUE(whole.contains(QStringLiteral("What it does")));
    for (const QChar marker : {QChar(0xfdd0), QChar(0xfdd1), QChar(QChar::ParagraphSeparator),
                               QChar(QChar::LineSeparator)}) {
        EXPECT_FALSE(whole.contains(marker)) << "U+" << std::hex << int{marker.unicode()};
    }
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(page_);
    EXPECT_FALSE(page->text(QAccessible::Value).contains(QChar(0xfdd0)));
    // Otherwise the page is a read-only document of many lines.
    EXPECT_EQ(page->role(), QAccessible::Document);
    EXPECT_TRUE(page->state().readOnly);
    EXPECT_TRUE(page->state().multiLine);
    EXPECT_EQ(page->text(QAccessible::Name), QStringLiteral("Help page"));
}

// Offsets of the screen reader's text are the page's own positions: a word found in a table
// cell is where the page's cursor is put on it, and the text around an offset is cut there.
TEST_F(HelpViewerReader, PageTextOffsetsAreThePagesPositions) {
    viewer_->ShowKeyword(QStringLiteral("How to play"));
    const QTextCursor found = page_->document()->find(QStringLiteral("What it does"));
    ASSERT_FALSE(found.isNull());
    QAccessibleTextInterface* text = PageText();
    ASSERT_NE(text, nullptr);
    const int start = found.selectionStart();
    EXPECT_EQ(text->text(start, found.selectionEnd()), QStringLiteral("What it does"));
    int wordStart = -1;
    int wordEnd = -1;
    EXPECT_EQ(
        text->textAtOffset(start + 1, QAccessible::WordBoundary, &wordStart, &wordEnd).trimmed(),
        QStringLiteral("What"));
    EXPECT_EQ(wordStart, start);
    page_->setTextCursor(found);
    EXPECT_EQ(text->cursorPosition(), found.position());
    int selectionStart = -1;
    int selectionEnd = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &selectionStart, &selectionEnd);
    EXPECT_EQ(selectionStart, start);
    EXPECT_EQ(selectionEnd, found.selectionEnd());
}

// Tab moves from link to link in the page; each one has the focus as a link of the page, an
// object of its own named by its text, and is no selection of the page's text (a screen reader
// would read the one before as unselected). Enter follows it, and the focus is the new page's,
// not that of the contents' topic the new page is.
TEST_F(HelpViewerReader, TabReachesEachLinkAndEnterFollowsIt) {
    auto* contents = viewer_->findChild<QHelpContentWidget*>();
    ASSERT_NE(contents, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return contents->model()->rowCount() > 0; }));
    viewer_->ShowContents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page_->hasFocus(); }));
    const QUrl contentsPage = viewer_->CurrentPage();
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(page_);
    QAccessibleTextInterface* text = PageText();
    ASSERT_NE(text, nullptr);

    QStringList links;
    QAccessible::Id before = 0;
    for (int i = 0; i < 2; ++i) {
        reader_.Forget();
        QTest::keyClick(page_, Qt::Key_Tab);
        ASSERT_TRUE(page_->hasFocus());
        ASSERT_TRUE(page_->textCursor().hasSelection());
        EXPECT_EQ(text->selectionCount(), 0);
        QAccessibleInterface* link = page->focusChild();
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_TRUE(link->state().focused);
        EXPECT_EQ(link->parent(), page);
        EXPECT_EQ(page->indexOfChild(link), page->childCount() - 1);
        EXPECT_NE(QAccessible::uniqueId(link), before);
        EXPECT_EQ(reader_.Last(QAccessible::Focus), link->text(QAccessible::Name));
        links << link->text(QAccessible::Name);
        before = QAccessible::uniqueId(link);
    }
    EXPECT_EQ(links.join(u'|'), QStringLiteral("How to play|The rules"));

    reader_.Forget();
    QTest::keyClick(page_, Qt::Key_Return);
    EXPECT_EQ(viewer_->CurrentPage().fileName(), QStringLiteral("rules.html"));
    EXPECT_NE(viewer_->CurrentPage(), contentsPage);
    EXPECT_TRUE(page_->hasFocus());
    EXPECT_EQ(page->focusChild(), page);
    EXPECT_EQ(reader_.Last(QAccessible::Focus), QStringLiteral("Help page"));
    // The contents tree shows the new page as its current topic, without taking the focus.
    EXPECT_EQ(contents->currentIndex().data().toString(), QStringLiteral("The rules"));
    EXPECT_EQ(reader_.Count(QAccessible::Focus, contents), 0);
}

// A help command shows its page with the keyboard on it.
TEST_F(HelpViewerReader, HelpCommandsGiveThePageTheKeyboard) {
    viewer_->findChild<QTabBar*>()->setFocus();
    viewer_->ShowContext(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page_->hasFocus(); }));
    viewer_->findChild<QTabBar*>()->setFocus();
    viewer_->ShowContents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return page_->hasFocus(); }));
}

}  // namespace
}  // namespace kelmora
