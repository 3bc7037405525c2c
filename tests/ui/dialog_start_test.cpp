// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start box: its OK button, the keys, and its place on the screen.

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "ui/windows/frm_start.h"

namespace kelmora {
namespace {

class StartBox : public ::testing::Test {
  protected:
    QPushButton* Ok() { return box_.findChild<QPushButton*>(QStringLiteral("CmdOK")); }
    void Open() {
        box_.show();
        ASSERT_TRUE(box_.isVisible());
    }

    FrmStart box_;
    QSignalSpy ok_{&box_, &FrmStart::OkClicked};
};

TEST_F(StartBox, OkIsInvisibleUntilItIsShown) {
    Open();
    ASSERT_NE(Ok(), nullptr);
    EXPECT_FALSE(Ok()->isVisible());
    QTest::keyClick(&box_, Qt::Key_Return);
    EXPECT_TRUE(box_.isVisible());
    EXPECT_EQ(ok_.count(), 0);
    box_.ShowOkButton();
    EXPECT_TRUE(Ok()->isVisible());
}

TEST_F(StartBox, OkHidesTheBoxAndReportsIt) {
    Open();
    box_.ShowOkButton();
    bool hiddenWhenReported = false;
    QObject::connect(&box_, &FrmStart::OkClicked, [&] { hiddenWhenReported = box_.isHidden(); });
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_FALSE(box_.isVisible());
    EXPECT_EQ(ok_.count(), 1);
    EXPECT_TRUE(hiddenWhenReported);
}

TEST_F(StartBox, EnterClicksOk) {
    Open();
    box_.ShowOkButton();
    QTest::keyClick(&box_, Qt::Key_Return);
    EXPECT_FALSE(box_.isVisible());
    EXPECT_EQ(ok_.count(), 1);
}

TEST_F(StartBox, EscAndClosingDoNothing) {
    Open();
    box_.ShowOkButton();
    QTest::keyClick(&box_, Qt::Key_Escape);
    QTest::keyClick(Ok(), Qt::Key_Escape);
    EXPECT_TRUE(box_.isVisible());
    EXPECT_FALSE(box_.close());
    EXPECT_TRUE(box_.isVisible());
    EXPECT_EQ(ok_.count(), 0);
}

TEST_F(StartBox, ModalShowingEndsWithOk) {
    box_.ShowOkButton();
    box_.setModal(true);
    box_.show();
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_FALSE(box_.isVisible());
    EXPECT_EQ(ok_.count(), 1);
    // Shown again as the about box, it ends the same way.
    box_.show();
    QTest::keyClick(&box_, Qt::Key_Return);
    EXPECT_FALSE(box_.isVisible());
    EXPECT_EQ(ok_.count(), 2);
}

// The offscreen platform, like a desktop without a window manager, puts no frame around windows:
// the box has no title bar from outside and draws its own raised edge around its client area.
TEST_F(StartBox, WithoutAWindowManagersFrameDrawsARaisedEdgeAroundItsClientArea) {
    const Qt::WindowFlags flags = box_.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    const int edge = box_.OwnEdge();
    ASSERT_EQ(edge, 3);
    EXPECT_EQ(box_.ClientArea()->geometry(), QRect(edge, edge, 344, 189));
    EXPECT_EQ(box_.size(), QSize(344 + 2 * edge, 189 + 2 * edge));

    Open();
    const QImage look = box_.grab().toImage();
    const QPalette& colours = box_.palette();
    // Light along the top and the left, dark along the bottom and the right.
    for (QPoint at : {QPoint(0, 0), QPoint(175, 0), QPoint(0, 97)})
        EXPECT_EQ(look.pixel(at), colours.color(QPalette::Light).rgb()) << at.x() << "," << at.y();
    for (QPoint at : {QPoint(349, 194), QPoint(175, 194), QPoint(349, 97)})
        EXPECT_EQ(look.pixel(at), colours.color(QPalette::Shadow).rgb()) << at.x() << "," << at.y();
    EXPECT_EQ(look.pixel(edge + 1, edge + 1), colours.color(QPalette::Window).rgb());
}

TEST_F(StartBox, IsCentredOnTheScreenByItsOuterSize) {
    box_.Centre();
    const QRect screen = box_.screen()->geometry();
    EXPECT_EQ(box_.pos(), QPoint(screen.left() + (screen.width() - 350) / 2,
                                 screen.top() + (screen.height() - 195) / 2));
}

TEST_F(StartBox, TitleFitsItsLabel) {
    Open();
    auto* title = box_.findChild<QLabel*>(QStringLiteral("LblTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Trevalk   Kelmora   Version 2.0"));
    EXPECT_LE(title->sizeHint().width(), title->width());
    EXPECT_LE(title->sizeHint().height(), title->height());
    box_.ShowOkButton();
    EXPECT_LE(Ok()->fontMetrics().horizontalAdvance(Ok()->text()) + 8, Ok()->width());
}

}  // namespace
}  // namespace kelmora
