// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer as a screen reader and the keyboard find it: a frame with named parts, closed
// by Esc or Ctrl+W.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <memory>
#include <variant>

#include "shown_help_viewer.h"
#include "ui/help/viewer/help_viewer.h"

namespace kelmora {
namespace {

// Asks Qt's accessibility interfaces for the names of the viewer's parts, which are looked up by
// widget type, and sends it the closing keys. Both groups of tests work on viewer_, which comes
// from ShownHelpViewer. The close-key fixture derives from this one, so each key starts from a
// fixture of its own.
class HelpViewerAccess : public ShownHelpViewer {
  protected:
    // A missing part fails the test but gives an empty name instead of a null dereference, so the
    // remaining parts are still checked.
    template <typename W>
    QString NameOf() {
        W* part = viewer_->findChild<W*>();
        EXPECT_NE(part, nullptr);
        return part != nullptr
                   ? QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name)
                   : QString();
    }
};

TEST_F(HelpViewerAccess, IsAFrameWithNamedParts) {
    QAccessibleInterface* viewer = QAccessible::queryAccessibleInterface(viewer_.get());
    EXPECT_EQ(viewer->role(), QAccessible::Window);
    EXPECT_EQ(viewer->text(QAccessible::Name), QStringLiteral("Kelmora Help"));
    EXPECT_EQ(NameOf<QTabWidget>(), QStringLiteral("Topics"));
    EXPECT_EQ(NameOf<QHelpContentWidget>(), QStringLiteral("Contents"));
    EXPECT_EQ(NameOf<QHelpIndexWidget>(), QStringLiteral("Index"));
    EXPECT_EQ(NameOf<QTextBrowser>(), QStringLiteral("Help page"));
    EXPECT_EQ(NameOf<QSplitter>(), QStringLiteral("Topics and page"));
}

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test.
class HelpViewerCloseKey : public HelpViewerAccess,
                           public ::testing::WithParamInterface<QKeyCombination> {};

TEST_P(HelpViewerCloseKey, ClosesTheViewer) {
    // The key goes to the widget that has the focus, not to the window itself, so closing must
    // work from inside the viewer.
    QTest::keyClick(QApplication::focusWidget(), GetParam().key(), GetParam().keyboardModifiers());
    EXPECT_FALSE(viewer_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(HelpViewer, HelpViewerCloseKey,
                         ::testing::Values(QKeyCombination(Qt::Key_Escape),
                                           QKeyCombination(Qt::CTRL, Qt::Key_W)),
                         [](const auto& test) {
                             // Test names allow no plus sign. Any key but Esc is named CtrlW here,
                             // so a third key needs a name of its own to stay unique.
                             return std::string(test.param.key() == Qt::Key_Escape ? "Esc"
                                                                                   : "CtrlW");
                         });

}  // namespace
}  // namespace kelmora
