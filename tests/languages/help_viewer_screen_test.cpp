// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer on a small screen, at the screen ratio the test runs at (QT_SCALE_FACTOR, see
// CMakeLists.txt): it opens within the screen's available area, in its middle.

#include <gtest/gtest.h>
#include <QScreen>
#include <memory>
#include <variant>

#include "ui/help/viewer/help_viewer.h"
#include "ui/platform/game_language.h"

namespace kelmora::language_tests {
namespace {

TEST(HelpViewerOnTheScreen, OpensWithinItsAvailableAreaInItsMiddle) {
    auto opened = HelpViewer::Open(QStringLiteral(KELMORA_BUILT_HELP_FILE), GameLanguage(),
                                   [](const QString&) {});
    auto* viewer = std::get_if<std::unique_ptr<HelpViewer>>(&opened);
    ASSERT_NE(viewer, nullptr);
    (*viewer)->ShowContents();
    (*viewer)->Present();
    const QRect area = (*viewer)->screen()->availableGeometry();
    const QRect window = (*viewer)->frameGeometry();
    EXPECT_TRUE(area.contains(window))
        << window.width() << " x " << window.height() << " at " << window.x() << "," << window.y()
        << " on " << area.width() << " x " << area.height();
    EXPECT_LE((window.center() - area.center()).manhattanLength(), 2);
}

}  // namespace
}  // namespace kelmora::language_tests
