// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/main_menus.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace kelmora {

namespace {

// Builds the three menus into a window's menu bar and turns choices into signals, except the
// animation speed, which is written straight to the settings. The constructor builds the menus,
// adds shortcuts that trigger the New and Exit items, and then disables menus and shortcuts until
// EnableMenus is called. A shortcut and its menu item thus leave through the same signal. Help
// topics pass through OnHelp, which drops them while the Help menu is disabled. Speed choices pass
// through OnAniSpeed, which stores the number and moves the mark.
QAction* NamedAction(QMenu* menu, const QString& text, const char* name) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void NamedSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

QMenu* NamedMenu(QMenuBar* bar, const QString& text, const char* name) {
    QMenu* menu = bar->addMenu(text);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

// settings is kept by reference and written on a speed choice, so it has to outlive this object,
// which the window owns as its parent.
MainMenus::MainMenus(QMainWindow& window, Settings& settings)
    : QObject(&window), settings_(settings) {
    // The menu bar keeps the desktop's menu font rather than the window's bold one.
    QFont menuFont = QApplication::font(window.menuBar());
    // Font properties not marked as set are taken from the parent widget's font; marking all of
    // them stops the window's bold from coming through.
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    window.menuBar()->setFont(menuFont);

    // The shortcuts below connect to mnuNew_ and mnuExit_, so the menus have to exist first.
    BuildGameMenu(window);
    BuildSpeedMenu(window);
    BuildHelpMenu(window);

    // The desktop's usual keys for New and Quit, usable like the menu once it is enabled.
    newShortcut_ = new QShortcut(QKeySequence::New, &window);
    // Created without a key, since Quit can have several bindings and setKeys assigns them
    // together.
    quitShortcut_ = new QShortcut(&window);
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty()) quitKeys << QKeySequence(Qt::CTRL | Qt::Key_Q);  // platform has none
    quitShortcut_->setKeys(quitKeys);
    connect(newShortcut_, &QShortcut::activated, mnuNew_, &QAction::trigger);
    connect(quitShortcut_, &QShortcut::activated, mnuExit_, &QAction::trigger);

    for (QMenu* menu : {mnuGame_, mnuAniSpeedMain_, mnuHelp_}) menu->setEnabled(false);
    // The shortcuts belong to the window and not to a menu, so disabling the menus would leave
    // them active; they are switched separately here and in EnableMenus.
    newShortcut_->setEnabled(false);
    quitShortcut_->setEnabled(false);
}

void MainMenus::BuildGameMenu(QMainWindow& window) {
    mnuGame_ =
        NamedMenu(window.menuBar(), QCoreApplication::translate("MainMenus", "&Game"), "MnuGame");
    mnuNew_ = NamedAction(mnuGame_, QCoreApplication::translate("MainMenus", "&New"), "MnuNew");
    NamedSeparator(mnuGame_, "MnuSep1");
    mnuOptions_ = NamedAction(mnuGame_, QCoreApplication::translate("MainMenus", "&Options..."),
                              "MnuOptions");
    NamedSeparator(mnuGame_, "MnuSep2");
    mnuExit_ = NamedAction(mnuGame_, QCoreApplication::translate("MainMenus", "E&xit"), "MnuExit");
    connect(mnuNew_, &QAction::triggered, this, &MainMenus::newGameChosen);
    connect(mnuOptions_, &QAction::triggered, this, &MainMenus::optionsChosen);
    connect(mnuExit_, &QAction::triggered, this, &MainMenus::exitChosen);
}

void MainMenus::BuildSpeedMenu(QMainWindow& window) {
    mnuAniSpeedMain_ =
        NamedMenu(window.menuBar(), QCoreApplication::translate("MainMenus", "&Animation Speed"),
                  "MnuAniSpeedMain");
    // The order fixes the stored numbers: the caption at index 0 becomes speed 1 and the one at
    // index 3 becomes speed 4.
    const QString speedCaptions[] = {QCoreApplication::translate("MainMenus", "&Low"),
                                     QCoreApplication::translate("MainMenus", "&Medium"),
                                     QCoreApplication::translate("MainMenus", "&High"),
                                     QCoreApplication::translate("MainMenus", "&Extreme")};
    for (int i = 1; i <= 4; ++i) {
        QAction* item = mnuAniSpeedMain_->addAction(speedCaptions[i - 1]);
        item->setObjectName(QStringLiteral("MnuAniSpeed%1").arg(i));
        // i is captured by value, so each item keeps its own number after the loop has moved on.
        connect(item, &QAction::triggered, this, [this, i] { OnAniSpeed(i); });
        mnuAniSpeed_[static_cast<std::size_t>(i - 1)] = item;
    }
    Mark(2);  // "&Medium", the default speed
}

void MainMenus::BuildHelpMenu(QMainWindow& window) {
    mnuHelp_ =
        NamedMenu(window.menuBar(), QCoreApplication::translate("MainMenus", "&Help"), "MnuHelp");
    QAction* helpOnHelp = NamedAction(
        mnuHelp_, QCoreApplication::translate("MainMenus", "&How to use Help"), "MnuHelpOnHelp");
    QAction* contents = NamedAction(mnuHelp_, QCoreApplication::translate("MainMenus", "&Contents"),
                                    "MnuHelpContents");
    contents->setShortcut(Qt::Key_F1);
    QAction* index =
        NamedAction(mnuHelp_, QCoreApplication::translate("MainMenus", "&Index"), "MnuHelpIndex");
    QAction* howToPlay = NamedAction(
        mnuHelp_, QCoreApplication::translate("MainMenus", "How to &play"), "MnuHowToPlay");
    NamedSeparator(mnuHelp_, "MnuSep3");
    QAction* about =
        NamedAction(mnuHelp_, QCoreApplication::translate("MainMenus", "&About..."), "MnuAbout");
    connect(helpOnHelp, &QAction::triggered, this, [this] { OnHelp(HelpTopic::HowToUseHelp); });
    connect(contents, &QAction::triggered, this, [this] { OnHelp(HelpTopic::Contents); });
    connect(index, &QAction::triggered, this, [this] { OnHelp(HelpTopic::Index); });
    connect(howToPlay, &QAction::triggered, this, [this] { OnHelp(HelpTopic::HowToPlay); });
    connect(about, &QAction::triggered, this, &MainMenus::aboutChosen);
}

void MainMenus::EnableMenus() {
    for (QMenu* menu : {mnuGame_, mnuAniSpeedMain_, mnuHelp_}) {
        menu->setEnabled(true);
        menu->menuAction()->setEnabled(true);
    }
    newShortcut_->setEnabled(true);
    quitShortcut_->setEnabled(true);
}

// Independent of EnableMenus, which enables the menu but leaves this item's own state alone: an
// item switched off here stays off when its menu is enabled.
void MainMenus::SetOptionsEnabled(Enabling item) {
    mnuOptions_->setEnabled(item == Enabling::On);
}

void MainMenus::OnAniSpeed(int index) {
    for (QAction* item : mnuAniSpeed_) item->setChecked(false);
    settings_.AniSpeed = static_cast<Int16>(index);
    // Qt toggles a checkable item before reporting it, so choosing the marked item again arrives
    // with its mark off. Choosing speed 2 twice stores 2 again, and Mark(2) puts the check back.
    Mark(index);
}

void MainMenus::Mark(int index) {
    // Only the marked item can carry a mark: the desktop's style draws an empty box in front of
    // every other item that could. The menu still has a checkable item, so the texts of all four
    // keep their places.
    for (int i = 1; i <= 4; ++i) {
        // Speeds count from 1 and the array from 0: Mark(3) makes the item at index 2 checkable
        // and checked, and the other three neither.
        QAction* item = mnuAniSpeed_[static_cast<std::size_t>(i - 1)];
        item->setCheckable(i == index);
        item->setChecked(i == index);
    }
}

void MainMenus::OnHelp(HelpTopic topic) {
    // F1 reaches the Contents item even while its menu is still disabled.
    if (!mnuHelp_->isEnabled()) return;
    emit helpChosen(topic);
}

}  // namespace kelmora
