// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the player for the tests on real window systems, loaded into the kelmora program
// as it is built, untouched: Qt loads it as an input plugin when QT_QPA_GENERIC_PLUGINS names
// "kelmorawindows" and QT_PLUGIN_PATH leads to it. It reads commands from the program's standard
// input, one a line, and answers each on standard output with lines ending in "done":
//
//   windows   one line per visible top-level window:
//             "window CLASS ID frame X Y W H inner X Y W H state S icon game|other", then
//             "screen W H",
//             "active CLASS" (or "active none") and "platform NAME";
//   offered   answers once the start box offers its OK;
//   ok        clicks the start box's OK once it is offered;
//   about     opens Help > About...;            cancel  clicks the options dialog's Cancel;
//   options   opens Game > Options...;          exit    chooses Game > Exit;
//   low       chooses Animation Speed > Low;    human   presses H (the human begins);
//   drop      presses Down in the main window (the human's piece falls);
//   maximize  asks the window system to maximize the main window, as its frame's button does;
//   fullscreen  asks for the main window in full screen;
//   minimize  asks the window system to minimize the main window, as its frame's button does;
//   normal    answers once the main window is in the normal state at its own size again, with
//             its size limits told to the window system as the window has them;
//   protocolerror  shows a window of the agent's own, of a fixed size and without the program's
//             care, and asks for it maximized: natively on weston the compositor then ends the
//             connection for a protocol error, once the window is painted ("repaint");
//   repaint   paints the main window again at once;
//   board     "board N": a digest of the board's picture as it is drawn now;
//   help      chooses Help > Contents, and answers when the help shows.
//
// A command whose window is not there yet is tried again every 20 ms. The boxes' exec() runs in
// a nested event loop, so "about" and "options" answer once the box shows.

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <deque>
#include <functional>

#include "tests/app/agent_support.h"

namespace {

using kelmora::agents::Report;

QWidget* ShownWindow(const char* objectName) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(objectName)) return window;
    }
    return nullptr;
}

QWidget* MainWindow() {
    return kelmora::agents::ShownWindowOfClass("kelmora::FrmMain");
}

QByteArray Rect(const QRect& r) {
    return QByteArray::number(r.x()) + ' ' + QByteArray::number(r.y()) + ' ' +
           QByteArray::number(r.width()) + ' ' + QByteArray::number(r.height());
}

QByteArray ClassOf(const QWidget* window) {
    if (window == nullptr) return "none";
    QByteArray name = window->metaObject()->className();
    return name.mid(name.lastIndexOf(':') + 1);
}

// Triggers a menu item of the main window once its menu is enabled.
bool Trigger(const char* objectName) {
    QWidget* main = MainWindow();
    if (main == nullptr) return false;
    auto* action = main->findChild<QAction*>(QString::fromLatin1(objectName));
    if (action == nullptr || !action->isEnabled()) return false;
    const auto* menu = qobject_cast<QWidget*>(action->parent());
    if (menu != nullptr && !menu->isEnabled()) return false;
    // Later, so that a box's own event loop does not hold up this command's answer.
    QTimer::singleShot(0, action, &QAction::trigger);
    return true;
}

bool Key(Qt::Key key) {
    QWidget* main = MainWindow();
    if (main == nullptr) return false;
    QTest::keyClick(main, key);
    return true;
}

bool Click(const char* windowName, const char* buttonName) {
    QWidget* window = ShownWindow(windowName);
    // A box takes clicks once the window system has put it on the screen.
    if (window == nullptr || !window->windowHandle()->isExposed()) return false;
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(buttonName));
    if (button == nullptr || !button->isVisible()) return false;
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    return true;
}

bool Maximize() {
    QWidget* main = MainWindow();
    if (main == nullptr || main->windowHandle() == nullptr) return false;
    main->windowHandle()->showMaximized();
    return true;
}

// Asks the window system for a state of the main window, as the frame's buttons do.
bool AskState(Qt::WindowStates states) {
    QWidget* main = MainWindow();
    if (main == nullptr || main->windowHandle() == nullptr) return false;
    main->windowHandle()->setWindowStates(states);
    return true;
}

bool Normal() {
    QWidget* main = MainWindow();
    return main != nullptr && main->windowHandle() != nullptr &&
           main->windowHandle()->windowStates() == Qt::WindowNoState &&
           main->windowHandle()->size() == main->size() && main->size() == main->maximumSize() &&
           main->windowHandle()->minimumSize() == main->minimumSize() &&
           main->windowHandle()->maximumSize() == main->maximumSize();
}

// A window of the agent's own, painted with each "repaint".
QWidget* unguarded = nullptr;

bool ProtocolError() {
    if (unguarded == nullptr) {
        unguarded = new QWidget;
        unguarded->setFixedSize(200, 100);
        unguarded->show();
    }
    if (!unguarded->windowHandle()->isExposed()) return false;
    unguarded->windowHandle()->showMaximized();
    return true;
}

bool Repaint() {
    QWidget* main = MainWindow();
    if (main == nullptr) return false;
    main->repaint();
    if (unguarded != nullptr) unguarded->repaint();
    return true;
}

bool Offered() {
    QWidget* start = ShownWindow("FrmStart");
    if (start == nullptr) return false;
    auto* ok = start->findChild<QPushButton*>(QStringLiteral("CmdOK"));
    return ok != nullptr && ok->isVisible();
}

bool Help() {
    static bool asked = false;
    if (!asked) {
        if (!Trigger("MnuHelpContents")) return false;
        asked = true;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && ClassOf(window) == "HelpViewer") return true;
    }
    return false;
}

// The window shows the main window's icon, the game's.
bool IconOfTheGame(const QWidget& window) {
    const QWidget* main = MainWindow();
    return main != nullptr && !window.windowIcon().isNull() &&
           window.windowIcon().cacheKey() == main->windowIcon().cacheKey();
}

bool Windows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowHandle() == nullptr) continue;
        Report("window " + ClassOf(window) + ' ' + QByteArray::number(window->winId()) + " frame " +
               Rect(window->frameGeometry()) + " inner " + Rect(window->geometry()) + " state " +
               QByteArray::number(int(window->windowState())) + " icon " +
               (IconOfTheGame(*window) ? "game" : "other"));
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Report("screen " + QByteArray::number(screen.width()) + ' ' +
           QByteArray::number(screen.height()));
    Report("active " + ClassOf(QApplication::activeWindow()));
    Report("platform " + QGuiApplication::platformName().toUtf8());
    return true;
}

bool Board() {
    QWidget* main = MainWindow();
    if (main == nullptr) return false;
    auto* board = main->findChild<QWidget*>(QStringLiteral("PicVeld"));
    if (board == nullptr) return false;
    const QImage picture = board->grab().toImage();
    Report("board " + QByteArray::number(qHashBits(picture.constBits(),
                                                   static_cast<size_t>(picture.sizeInBytes()))));
    return true;
}

class WindowAgent : public QObject {
  public:
    WindowAgent() : input_(STDIN_FILENO, QSocketNotifier::Read) {
        connect(&input_, &QSocketNotifier::activated, this, &WindowAgent::Read);
        connect(&retry_, &QTimer::timeout, this, &WindowAgent::Run);
        retry_.start(20);
    }

  private:
    void Read() {
        char bytes[256];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            input_.setEnabled(false);
            return;
        }
        pending_.append(bytes, static_cast<qsizetype>(count));
        qsizetype end = 0;
        while ((end = pending_.indexOf('\n')) >= 0) {
            commands_.push_back(pending_.left(end).trimmed());
            pending_.remove(0, end + 1);
        }
        Run();
    }

    // Runs the waiting commands in order; one that cannot be done yet is tried again later.
    void Run() {
        while (!commands_.empty()) {
            if (!Do(commands_.front())) return;
            Report(commands_.front() + " done");
            commands_.pop_front();
        }
    }

    static bool Do(const QByteArray& command) {
        const std::pair<const char*, std::function<bool()>> table[] = {
            {"windows", Windows},
            {"board", Board},
            {"offered", Offered},
            {"ok", [] { return Click("FrmStart", "CmdOK"); }},
            {"cancel", [] { return Click("FrmOptions", "CmdCancel"); }},
            {"about", [] { return Trigger("MnuAbout"); }},
            {"options", [] { return Trigger("MnuOptions"); }},
            {"exit", [] { return Trigger("MnuExit"); }},
            {"low", [] { return Trigger("MnuAniSpeed1"); }},
            {"human", [] { return Key(Qt::Key_H); }},
            {"drop", [] { return Key(Qt::Key_Down); }},
            {"help", Help},
            {"maximize", Maximize},
            {"fullscreen", [] { return AskState(Qt::WindowFullScreen); }},
            {"minimize", [] { return AskState(Qt::WindowMinimized); }},
            {"normal", Normal},
            {"protocolerror", ProtocolError},
            {"repaint", Repaint},
        };
        for (const auto& [name, action] : table) {
            if (command == name) return action();
        }
        Report("unknown command " + command);
        return true;
    }

    QSocketNotifier input_;
    QTimer retry_;
    QByteArray pending_;
    std::deque<QByteArray> commands_;
};

}  // namespace

class WindowAgentPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window_agent.json")
  public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("kelmorawindows"), Qt::CaseInsensitive) != 0) return nullptr;
        return new WindowAgent;
    }
};

#include "window_agent.moc"
