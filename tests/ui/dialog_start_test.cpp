// The start box: its OK button, the keys, and its place on the screen.

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "frm_start.h"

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
    QTimer::singleShot(0, &box_, [this] { QTest::mouseClick(Ok(), Qt::LeftButton); });
    box_.exec();
    EXPECT_FALSE(box_.isVisible());
    EXPECT_EQ(ok_.count(), 1);
    // Shown again as the about box, it ends the same way.
    QTimer::singleShot(0, &box_, [this] { QTest::keyClick(&box_, Qt::Key_Return); });
    box_.exec();
    EXPECT_EQ(ok_.count(), 2);
}

TEST_F(StartBox, HasNoTitleBarAndNoTaskBarEntry) {
    const Qt::WindowFlags flags = box_.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(box_.size(), QSize(344, 189));
}

TEST_F(StartBox, IsCentredOnTheScreen) {
    box_.Centre();
    const QRect screen = box_.screen()->geometry();
    EXPECT_EQ(box_.pos(), QPoint(screen.left() + (screen.width() - 344) / 2,
                                 screen.top() + (screen.height() - 189) / 2));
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
