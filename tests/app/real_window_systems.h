// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

namespace kelmora {

// Window systems for the tests, each started by the test itself and ended with it: an X server
// of its own (Xvfb), a window manager on it (openbox), a Wayland compositor (weston's headless
// back end, with XWayland). Started() is false, with Why() telling, when the server's program is
// not installed or it did not come up.
class WindowSystem {
  public:
    virtual ~WindowSystem();
    bool Started() const { return started_; }
    QString Why() const { return why_; }
    // The variables a client needs to reach it.
    virtual void AddTo(QProcessEnvironment& environment) const = 0;

  protected:
    // Starts the program; false, with why_ set, when it is not installed.
    bool Launch(QProcess& process, const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment);
    void Fail(const QString& why);
    // Waits until a window manager announces itself on this system's X root window; false, with
    // why_ naming it, when the deadline passes first.
    bool AwaitWindowManager(const QString& name, const QDeadlineTimer& deadline);
    // Ends each process that still runs: asked first, killed if it does not go.
    static void Stop(std::initializer_list<QProcess*> processes);
    bool started_ = false;
    QString why_;
};

class Xvfb : public WindowSystem {
  public:
    // An X server of its own on a free display, with one screen of 1280 by 1024; with a window
    // manager (openbox) when asked.
    explicit Xvfb(bool withWindowManager);
    ~Xvfb() override;
    void AddTo(QProcessEnvironment& environment) const override;
    QString Display() const { return display_; }
    // Ends the X server, as when the session ends.
    void Kill();

  private:
    QString display_;
    QProcess server_;
    QProcess windowManager_;
};

class Weston : public WindowSystem {
  public:
    // weston's headless back end, 1280 by 1024, with XWayland, in a runtime folder of its own.
    Weston();
    ~Weston() override;
    void AddTo(QProcessEnvironment& environment) const override;
    QString RuntimeFolder() const { return runtime_.path(); }

  private:
    QTemporaryDir runtime_;
    QString socket_;
    QString display_;
    QProcess compositor_;
};

class Mutter : public WindowSystem {
  public:
    // GNOME's compositor, headless with one virtual monitor of 1280 by 800 and XWayland, on a
    // session bus of its own and in a runtime folder of its own. Its clients get GNOME's session
    // variables (XDG_CURRENT_DESKTOP=GNOME ...), as in a GNOME session.
    Mutter();
    ~Mutter() override;
    void AddTo(QProcessEnvironment& environment) const override;
    QString RuntimeFolder() const { return runtime_.path(); }

  private:
    QTemporaryDir runtime_;
    QString socket_;
    QString display_;
    QString authority_;  // the X authority file of its XWayland
    QProcess bus_;
    QProcess compositor_;
};

// A top-level window of the program as the window agent reports it.
struct ShownWindow {
    QString id;
    QRect frame;
    QRect inner;
    int state = 0;
    bool gameIcon = false;  // shows the game's icon
};

struct WindowsReport {
    std::map<QString, ShownWindow> windows;  // by class name: FrmMain, FrmStart, FrmOptions
    QSize screen;
    QString active;
    QString platform;
};

// The kelmora program as it is built, shown on a window system, driven by the window agent
// (tests/app/window_agent.cpp) through its standard input.
class DrivenProgram {
  public:
    explicit DrivenProgram(const QProcessEnvironment& environment);
    ~DrivenProgram();
    bool Running() const { return process_.state() == QProcess::Running; }
    // Sends the agent a command and returns its answer's lines (without the closing
    // "... done"); nothing when no answer came in time.
    std::optional<QStringList> Command(const QString& command);
    std::optional<WindowsReport> Windows();
    // The windows' report once the active window is the one named, or the last report.
    std::optional<WindowsReport> WindowsOnceActive(const QString& className);
    // The windows' report once the condition holds, or the last report.
    std::optional<WindowsReport> WindowsOnce(
        const std::function<bool(const WindowsReport&)>& condition);
    // Waits for the program's end: its exit status, or nothing when it did not end in time.
    std::optional<int> Finished();
    QString ErrorOutput();

  private:
    QProcess process_;
    QByteArray output_;
};

// Runs a tool (xprop, xdotool, wmctrl) on the display and returns its output.
QString RunTool(const QString& display, const QString& tool, const QStringList& arguments);
// Runs a tool as a client of the window system, with the variables it needs to reach it.
QString RunTool(const WindowSystem& system, const QString& tool, const QStringList& arguments);

// The environment of a program started by the tests: the agent loaded, the runtime folder given.
QProcessEnvironment ProgramEnvironment(const WindowSystem& system, const QString& runtimeFolder);

}  // namespace kelmora
