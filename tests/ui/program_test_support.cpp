// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_test_support.h"

#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace kelmora::program_tests {

// Drives the real program through its widgets: buttons, list items and menu actions are found by
// object name and clicked or triggered, so the program's own signal handling runs. The start-up
// helpers must connect to the program's signals before its start-up begins, and the fixture's
// methods build on them. A fatal assertion in a void helper leaves only that helper, so the
// calling test runs on.
void ClickButton(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

void ClickValue(FrmOptions& dialog, const char* list, int value) {
    auto* l = dialog.findChild<QListWidget*>(QString::fromLatin1(list));
    ASSERT_NE(l, nullptr) << list;
    // Row 0 holds the value 3, so a value of 7 is row 4.
    QListWidgetItem* item = l->item(value - 3);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
}

::testing::AssertionResult IsCentred(const QWidget& window) {
    const QRect screen = window.screen()->geometry();
    const QRect outer = window.frameGeometry();
    // Integer division drops the half pixel: a 401 wide window on a 1920 wide screen at left 0 is
    // expected at x = 759.
    const QPoint expected(screen.left() + (screen.width() - outer.width()) / 2,
                          screen.top() + (screen.height() - outer.height()) / 2);
    if (outer.topLeft() == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << window.objectName().toStdString() << " at " << outer.x() << "," << outer.y()
           << ", centred at " << expected.x() << "," << expected.y();
}

bool RunStartUp(Program& program) {
    bool ended = false;
    bool unloaded = false;
    const auto step = QObject::connect(&program, &Program::startUpStepDone, [&](StartUpStep done) {
        // Each step overwrites the flag, so only the latest one counts.
        ended = done == StartUpStep::OptionsDialogPlaced;
    });
    const auto unload = QObject::connect(&program, &Program::unloaded, [&] { unloaded = true; });
    program.StartUp();
    // The result can be dropped because after a timeout ended is still false.
    static_cast<void>(QTest::qWaitFor([&] { return ended || unloaded; }, 10000));
    // Both lambdas refer to locals of this function, so they must not outlive it.
    QObject::disconnect(step);
    QObject::disconnect(unload);
    return ended && !unloaded;
}

void ClickOkWhenShown(Program& program) {
    FrmStart& box = ProgramTestAccess::Start(program);
    QObject::connect(&program, &Program::startUpStepDone, &box, [&box](StartUpStep step) {
        if (step != StartUpStep::OkButtonShown) return;
        // The zero timer puts the click off until an event loop runs again, after the signal's
        // emitter has gone on.
        QTimer::singleShot(0, &box, [&box] { ClickButton(box, "CmdOK"); });
    });
}

void ProgramTest::StartUp() {
    ClickOkWhenShown(*program);
    ASSERT_TRUE(RunStartUp(*program));
}

QAction* ProgramTest::Item(const char* name) {
    auto* item = Main().findChild<QAction*>(QString::fromLatin1(name));
    // A missing item is recorded as a failure, yet null is still returned to the caller.
    EXPECT_NE(item, nullptr) << name;
    return item;
}

QMenu* ProgramTest::Menu(const char* name) {
    auto* menu = Main().findChild<QMenu*>(QString::fromLatin1(name));
    EXPECT_NE(menu, nullptr) << name;
    return menu;
}

bool ProgramTest::MenusEnabled() {
    const bool game = Menu("MnuGame")->menuAction()->isEnabled();
    const bool speed = Menu("MnuAniSpeedMain")->menuAction()->isEnabled();
    const bool helpMenu = Menu("MnuHelp")->menuAction()->isEnabled();
    // Menus that disagree fail the test, and the result is then false.
    EXPECT_TRUE(game == speed && speed == helpMenu) << "the three menus differ";
    return game && speed && helpMenu;
}

void ProgramTest::ThroughOptions(const std::function<void(FrmOptions&)>& act, const char* button) {
    FrmOptions* dialog = ProgramTestAccess::Options(*program);
    // The dialog exists only after the start-up, so StartUp has to come first.
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Item("MnuOptions")->isEnabled());
    Item("MnuOptions")->trigger();
    ASSERT_TRUE(dialog->isVisible());
    act(*dialog);
    ClickButton(*dialog, button);
    EXPECT_FALSE(dialog->isVisible());
}

QPushButton* ProgramTest::StartOk() {
    // Unlike Item and Menu, this reports nothing when the button is missing; the caller gets null.
    return Start().findChild<QPushButton*>(QStringLiteral("CmdOK"));
}

}  // namespace kelmora::program_tests
