// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer as a screen reader reads it: the contents tree's topics, the page's text and
// the page's links reached with the keyboard.

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QHelpContentWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <variant>

#include "screen_reader.h"
#include "ui/help/help_viewer.h"

namespace kelmora {
namespace {

using access_tests::ScreenReader;

class HelpViewerReader : public ::testing::Test {
  protected:
    void SetUp() override {
        auto opened =
            HelpViewer::Open(QStringLiteral(KELMORA_BUILT_HELP_FILE), [](const QString&) {});
        auto* viewer = std::get_if<std::unique_ptr<HelpViewer>>(&opened);
        ASSERT_NE(viewer, nullptr);
        viewer_ = std::move(*viewer);
        viewer_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer_.get()));
        page_ = viewer_->findChild<QTextBrowser*>();
        ASSERT_NE(page_, nullptr);
    }
    // The page's text as the screen reader reads it.
    QAccessibleTextInterface* PageText() {
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(page_);
        return page != nullptr ? page->textInterface() : nullptr;
    }

    ScreenReader reader_;
    std::unique_ptr<HelpViewer> viewer_;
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

}  // namespace
}  // namespace kelmora
