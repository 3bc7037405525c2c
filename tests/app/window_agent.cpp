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
//   help      chooses Help > Contents, and answers when the help shows;
//   key K     presses the key K (Return, Enter, Down, Tab, Escape) in the modal box shown, else in
//             the active window, through
//             Qt's window system input, as the keyboard does, and answers "focus NAME": the
//             object name of the widget that has the keyboard then;
//   result W  "result N": the result of the dialog whose object name is W (1 accepted, 0 not);
//   startedge the start box as the screen shows it: "size W H", then "pixel PLACE #rrggbb" for
//             the middle of its outer and inner edge lines (outer-top, outer-left, outer-bottom,
//             outer-right, inner-top, inner-left, inner-bottom, inner-right) and for the inside,
//             and "colour ROLE #rrggbb" for the palette's light, midlight, dark, shadow and window.
//
// A command whose window is not there yet is tried again every 20 ms. The boxes' exec() runs in
// a nested event loop, so "about" and "options" answer once the box shows.

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGenericPlugin>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>

#if KELMORA_AGENT_X11
#include <xcb/xcb.h>
#endif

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

bool Press(const QByteArray& name) {
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},   {"Down", Qt::Key_Down},
        {"Tab", Qt::Key_Tab},       {"Escape", Qt::Key_Escape},
    };
    // A modal box has the keyboard once the window manager activates it, which it may leave
    // until the player's own input comes (mutter's focus rules).
    QWidget* active = QApplication::activeModalWidget();
    if (active == nullptr) active = QApplication::activeWindow();
    if (active == nullptr || active->windowHandle() == nullptr) return false;
    for (const auto& [keyName, key] : keys) {
        if (name != keyName) continue;
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(active->windowHandle(), key, modifiers);
        const QWidget* focus = active->focusWidget();
        Report("focus " + (focus != nullptr ? focus->objectName().toUtf8() : QByteArray("none")));
        return true;
    }
    Report("unknown key " + name);
    return true;
}

bool Result(const QByteArray& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog != nullptr && dialog->objectName() == QLatin1String(name)) {
            Report("result " + QByteArray::number(dialog->result()));
            return true;
        }
    }
    return false;
}

QByteArray Hex(QRgb colour) {
    return QColor(colour).name().toLatin1();
}

// The window's pixels as the X server holds them (under a compositor the root window does not
// show them, so the window itself is read); elsewhere as the program draws them.
QImage ShownPixels(QWidget& window) {
#if KELMORA_AGENT_X11
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr) {
        xcb_connection_t* c = x11->connection();
        const QSize size = window.size() * window.devicePixelRatio();
        const auto cookie = xcb_get_image(
            c, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(window.winId()), 0, 0,
            static_cast<uint16_t>(size.width()), static_cast<uint16_t>(size.height()), ~0u);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(c, cookie, nullptr);
        if (reply == nullptr) return {};
        QImage pixels;
        if (reply->depth == 24 || reply->depth == 32) {
            pixels =
                QImage(xcb_get_image_data(reply), size.width(), size.height(), QImage::Format_RGB32)
                    .copy();
        }
        std::free(reply);
        return pixels;
    }
#endif
    return window.grab().toImage();
}

// The start box's pixels as the window system has them.
bool StartEdge() {
    QWidget* start = ShownWindow("FrmStart");
    if (start == nullptr || !start->windowHandle()->isExposed()) return false;
    const QImage look = ShownPixels(*start);
    const int w = look.width();
    const int h = look.height();
    if (w < 8 || h < 8) return false;
    Report("size " + QByteArray::number(w) + ' ' + QByteArray::number(h));
    const std::pair<const char*, QPoint> places[] = {
        {"outer-top", {w / 2, 0}},
        {"outer-left", {0, h / 2}},
        {"outer-bottom", {w / 2, h - 1}},
        {"outer-right", {w - 1, h / 2}},
        {"inner-top", {w / 2, 1}},
        {"inner-left", {1, h / 2}},
        {"inner-bottom", {w / 2, h - 2}},
        {"inner-right", {w - 2, h / 2}},
        {"inside", {4, 4}},
    };
    for (const auto& [place, at] : places) {
        Report(QByteArray("pixel ") + place + ' ' + Hex(look.pixel(at)));
    }
    const std::pair<const char*, QPalette::ColorRole> roles[] = {
        {"light", QPalette::Light},   {"midlight", QPalette::Midlight}, {"dark", QPalette::Dark},
        {"shadow", QPalette::Shadow}, {"window", QPalette::Window},
    };
    for (const auto& [role, colourRole] : roles) {
        Report(QByteArray("colour ") + role + ' ' + Hex(start->palette().color(colourRole).rgb()));
    }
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

    // Runs the waiting commands in order; one that cannot be done yet is tried again later. A
    // command that lets the event loop run (a key pressed through QTest) does not start the next
    // one inside it.
    void Run() {
        if (running_) return;
        running_ = true;
        while (!commands_.empty()) {
            const QByteArray command = commands_.front();
            if (!Do(command)) break;
            Report(command + " done");
            commands_.pop_front();
        }
        running_ = false;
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
            {"startedge", StartEdge},
        };
        for (const auto& [name, action] : table) {
            if (command == name) return action();
        }
        // Commands with an argument.
        const qsizetype space = command.indexOf(' ');
        const QByteArray name = command.left(space);
        const QByteArray argument = space < 0 ? QByteArray() : command.mid(space + 1);
        if (name == "key") return Press(argument);
        if (name == "result") return Result(argument);
        Report("unknown command " + command);
        return true;
    }

    QSocketNotifier input_;
    QTimer retry_;
    QByteArray pending_;
    std::deque<QByteArray> commands_;
    bool running_ = false;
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
