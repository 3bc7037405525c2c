// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start box is the active window with OK focused every time it is shown modally, also after
// the main window it blocks was active.

#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/windows/frm_start.h"
#include "ui/windows/modal_activation.h"

namespace kelmora {
namespace {

class ModalStartBox : public ::testing::Test {
  protected:
    void SetUp() override {
        main_.resize(200, 100);
        main_.show();
        KeepActiveWhileModal(box_);
        box_.ShowOkButton();
    }

    // Runs check while the box is shown modally, then closes the box.
    void WhileModal(const std::function<void()>& check) {
        QTimer::singleShot(0, &box_, [&] {
            check();
            box_.accept();
        });
        box_.exec();
    }

    bool BoxActiveWithOkFocused() {
        return QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == &box_ && Ok()->hasFocus(); });
    }
    QPushButton* Ok() { return box_.findChild<QPushButton*>(QStringLiteral("CmdOK")); }

    QMainWindow main_;
    FrmStart box_;
};

TEST_F(ModalStartBox, IsActiveWithOkFocusedEveryTimeItShows) {
    for (int time = 0; time < 2; ++time) {
        WhileModal([&] { EXPECT_TRUE(BoxActiveWithOkFocused()) << "showing " << time + 1; });
        main_.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main_; }));
    }
}

}  // namespace
}  // namespace kelmora
