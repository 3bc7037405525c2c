// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>
#include <QTest>
#include <memory>
#include <variant>

#include "ui/help/viewer/help_viewer.h"
#include "ui/platform/game_language.h"

namespace kelmora {

// A fixture with the help viewer open on the help file built for the program, shown and active.
// For test programs built with the help file (KELMORA_BUILT_HELP_FILE).
class ShownHelpViewer : public ::testing::Test {
  protected:
    void SetUp() override {
        auto opened = HelpViewer::Open(QStringLiteral(KELMORA_BUILT_HELP_FILE), GameLanguage(),
                                       [](const QString&) {});
        auto* viewer = std::get_if<std::unique_ptr<HelpViewer>>(&opened);
        ASSERT_NE(viewer, nullptr);
        viewer_ = std::move(*viewer);
        viewer_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer_.get()));
    }

    std::unique_ptr<HelpViewer> viewer_;
};

}  // namespace kelmora
