// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start box is the active window with OK focused every time it is shown modally, also after
// the main window it blocks was active; and a box the window system makes active once it is
// hidden again hands the keyboard back.

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "ui/windows/frm_start.h"
#include "ui/windows/hidden_activation.h"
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
        box_.setModal(true);
        box_.show();
        check();
        box_.accept();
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

// Hiding the active box leaves Qt's widgets without an active window. A window system that kept the
// keyboard with the box's window (the start box is hidden and at once shown again modally) has
// nothing new to tell as the box shows again: the box must still become the active window, with
// OK focused, or no key reaches it and a screen reader finds no active window.
TEST_F(ModalStartBox, IsActiveWhenShownAgainWhereTheWindowSystemKeptTheKeyboard) {
    box_.setModal(true);
    box_.show();
    ASSERT_TRUE(BoxActiveWithOkFocused());
    box_.hide();
    QWindowSystemInterface::handleWindowActivated(box_.windowHandle(), Qt::ActiveWindowFocusReason);
    QWindowSystemInterface::flushWindowSystemEvents();
    box_.show();
    EXPECT_TRUE(BoxActiveWithOkFocused());
    box_.accept();
}

// What X11 does with a box closed quickly: the activation asked for it while it was shown arrives
// once it is hidden, and makes it the active window.
void LateActivation(QWidget& closedBox) {
    QWindowSystemInterface::handleWindowActivated(closedBox.windowHandle(),
                                                  Qt::ActiveWindowFocusReason);
    QWindowSystemInterface::flushWindowSystemEvents();
}

bool HasKeyboard(QWidget& window) {
    return QTest::qWaitFor([&] {
        return QApplication::activeWindow() == &window &&
               QGuiApplication::focusWindow() == window.windowHandle();
    });
}

class LateActivationOfAClosedBox : public ModalStartBox {
  protected:
    void SetUp() override {
        ModalStartBox::SetUp();
        KeepHiddenWindowsInactive(main_);
        main_.activateWindow();
        ASSERT_TRUE(HasKeyboard(main_));
    }

    // The start box shown modally and closed.
    void ShowAndCloseBox() {
        WhileModal([] {});
        ASSERT_FALSE(box_.isVisible());
    }
};

TEST_F(LateActivationOfAClosedBox, MainWindowTakesTheKeyboardBack) {
    ShowAndCloseBox();
    LateActivation(box_);
    ASSERT_EQ(QGuiApplication::focusWindow(), box_.windowHandle());
    EXPECT_TRUE(HasKeyboard(main_));
}

TEST_F(LateActivationOfAClosedBox, DialogShownOverTheMainWindowTakesTheKeyboard) {
    ShowAndCloseBox();
    QDialog dialog(&main_);
    dialog.open();
    dialog.activateWindow();
    EXPECT_TRUE(HasKeyboard(dialog));
    LateActivation(box_);
    EXPECT_TRUE(HasKeyboard(dialog));
    dialog.reject();
}

// A menu's window has the window system's keyboard while the menu is open; the main window stays
// the widgets' active window, and has the keyboard once the menu has closed.
TEST_F(LateActivationOfAClosedBox, AnOpenMenuIsNeverTheActiveWindow) {
    QMenu* menu = main_.menuBar()->addMenu(QStringLiteral("Menu"));
    menu->addAction(QStringLiteral("Item"));
    main_.menuBar()->setActiveAction(menu->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    QWindowSystemInterface::handleWindowActivated(menu->windowHandle(),
                                                  Qt::ActiveWindowFocusReason);
    QWindowSystemInterface::flushWindowSystemEvents();
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), &main_);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    LateActivation(main_);
    EXPECT_TRUE(HasKeyboard(main_));
}

// The widgets take no activation while a menu is open. The window system handing the keyboard to
// another window meanwhile (here from the help viewer back to the main window, whose menu opened
// by its access key) must still make that window the active one once the menu has closed: else
// its menus' access keys and shortcuts do nothing, and a window manager that already gave it the
// keyboard has nothing new to tell.
TEST_F(LateActivationOfAClosedBox, WindowGivenTheKeyboardWhileAMenuIsOpenIsActiveOnceItCloses) {
    QWidget viewer;
    viewer.resize(100, 100);
    viewer.show();
    viewer.activateWindow();
    ASSERT_TRUE(HasKeyboard(viewer));
    QMenu* menu = main_.menuBar()->addMenu(QStringLiteral("Menu"));
    menu->addAction(QStringLiteral("Item"));
    menu->popup(main_.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    LateActivation(main_);
    QTest::qWait(50);
    menu->close();
    EXPECT_TRUE(HasKeyboard(main_));
}

}  // namespace
}  // namespace kelmora
