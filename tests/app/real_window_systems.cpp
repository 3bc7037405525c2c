// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "real_window_systems.h"

#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace kelmora {

namespace {

// Brings up real display servers for the tests and drives the program inside them. A window system
// starts its servers in its constructor, polls their output until the display can be used, and
// records either success or the reason for failure. Its AddTo then points a child's environment at
// those servers, for the X tools as well as for the program under test. DrivenProgram writes
// command lines to the program's standard input and reads the answer up to a closing line; its
// window queries are built on that exchange.
constexpr int kStartMs = 30000;   // for a server to come up on a loaded machine
constexpr int kAnswerMs = 30000;  // for the program to answer a command
// The polling loops wait in slices this short so that they notice a dead process or a passed
// deadline soon, not only after the full time.
constexpr int kPollMs = 50;

// Reads four words starting at the index. A missing or non-numeric word counts as 0, because
// value() gives an empty string past the end and toInt() gives 0 for it.
QRect RectAt(const QStringList& words, qsizetype at) {
    return {words.value(at).toInt(), words.value(at + 1).toInt(), words.value(at + 2).toInt(),
            words.value(at + 3).toInt()};
}

}  // namespace

WindowSystem::~WindowSystem() = default;

bool WindowSystem::Launch(QProcess& process, const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment) {
    // The lookup uses the PATH of the test itself, not that of the environment passed in, and lets
    // a missing program be told apart from one that fails to start.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        Fail(program + QStringLiteral(" is not installed (tools/deps.sh --test installs it)"));
        return false;
    }
    process.setProcessEnvironment(environment);
    // With both streams merged, the constructors can search a server's log with readAll()
    // whichever stream it writes to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    return process.waitForStarted(kStartMs);
}

// Clearing started_ matters for Xvfb, which sets it once the server runs and must lose it again if
// the window manager then does not appear.
void WindowSystem::Fail(const QString& why) {
    why_ = why;
    started_ = false;
}

// Stops the processes one after another in the order given, so callers list a client before the
// server it depends on: openbox before Xvfb, mutter before its bus.
void WindowSystem::Stop(std::initializer_list<QProcess*> processes) {
    for (QProcess* process : processes) {
        if (process->state() == QProcess::NotRunning) continue;
        process->terminate();
        if (!process->waitForFinished(kStartMs)) process->kill();
        // After a kill this waits for the process to be gone; after a normal end it returns at
        // once.
        process->waitForFinished(kStartMs);
    }
}

namespace {

// Returns an empty string when the tool cannot be started or does not finish in time, so callers
// see that as an answer without the text they look for. Standard error is not returned.
QString RunToolIn(const QProcessEnvironment& environment, const QString& tool,
                  const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(kStartMs)) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}  // namespace

QString RunTool(const QString& display, const QString& tool, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    return RunToolIn(environment, tool, arguments);
}

// Takes the variables from AddTo rather than a display name alone, which mutter's XWayland needs
// because its clients must also be told the authority file.
QString RunTool(const WindowSystem& system, const QString& tool, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    system.AddTo(environment);
    return RunToolIn(environment, tool, arguments);
}

// Asks xprop for the root window property that names the window manager's own check window; the
// answer holds "window id" only once that is set. The display fields must be filled in before the
// call, since xprop gets its environment from AddTo. The deadline is checked after a query, so at
// least one is made even if it has already passed.
bool WindowSystem::AwaitWindowManager(const QString& name, const QDeadlineTimer& deadline) {
    while (!RunTool(*this, QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QLatin1String("window id"))) {
        if (deadline.hasExpired()) {
            Fail(name + QStringLiteral(" did not start"));
            return false;
        }
        QThread::msleep(kPollMs);
    }
    return true;
}

Xvfb::Xvfb(bool withWindowManager) {
    // Xvfb takes a free display number itself and writes it (-displayfd 1: on its standard
    // output) once it accepts connections.
    if (!Launch(server_, QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                 QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp")},
                QProcessEnvironment::systemEnvironment())) {
        return;
    }
    // Its warnings come on the same channel; the number is a line of its own.
    static const QRegularExpression numberLine(QStringLiteral("^(\\d+)$"),
                                               QRegularExpression::MultilineOption);
    QByteArray said;
    QRegularExpressionMatch match;
    const QDeadlineTimer deadline(kStartMs);
    // Everything read so far is searched on each turn, since warnings may come before the number.
    // A line "99" makes the display ":99". The loop also ends when the server stops running, so a
    // failed start does not use up the whole time.
    while (!deadline.hasExpired() && server_.state() == QProcess::Running &&
           !(match = numberLine.match(QString::fromLocal8Bit(said))).hasMatch()) {
        server_.waitForReadyRead(kPollMs);
        said += server_.readAll();
    }
    const bool number = match.hasMatch();
    display_ = QStringLiteral(":") + match.captured(1);
    started_ = number && server_.state() == QProcess::Running;
    if (!started_) {
        Fail(QStringLiteral("Xvfb did not start"));
        return;
    }
    if (!withWindowManager) return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    AddTo(environment);
    if (!Launch(windowManager_, QStringLiteral("openbox"), {}, environment)) return;
    // The window manager is there once it announces itself on the root window.
    AwaitWindowManager(QStringLiteral("openbox"), QDeadlineTimer(kStartMs));
}

Xvfb::~Xvfb() {
    Stop({&windowManager_, &server_});
}

// An inherited WAYLAND_DISPLAY or QT_QPA_PLATFORM could lead a Qt program away from this X server,
// so both are removed.
void Xvfb::AddTo(QProcessEnvironment& environment) const {
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
}

// Ends the server outright, as if it had crashed, and returns once it is gone. The window manager
// is left to the destructor, where Stop skips whatever has already ended.
void Xvfb::Kill() {
    server_.kill();
    server_.waitForFinished(kStartMs);
}

Weston::Weston() {
    // The process number keeps test programs that run side by side from using the same socket
    // name; the socket itself is created in the private runtime folder.
    socket_ = QStringLiteral("kelmora-test-%1").arg(getpid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!Launch(compositor_, QStringLiteral("weston"),
                {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland"),
                 QStringLiteral("--socket=") + socket_, QStringLiteral("--width=1280"),
                 QStringLiteral("--height=1024"), QStringLiteral("--idle-time=0")},
                environment)) {
        return;
    }
    // weston names the X display of its XWayland in its log.
    static const QRegularExpression listening(
        QStringLiteral("xserver listening on display (:\\d+)"));
    QByteArray log;
    const QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired() && compositor_.state() == QProcess::Running) {
        compositor_.waitForReadyRead(kPollMs);
        log += compositor_.readAll();
        const auto match = listening.match(QString::fromLocal8Bit(log));
        // Both ways in must be ready: the log line gives the X display and the socket file shows
        // that Wayland clients can connect. Going by one alone could hand out an environment that
        // is only half usable.
        if (match.hasMatch() && QFileInfo::exists(QDir(runtime_.path()).filePath(socket_))) {
            display_ = match.captured(1);
            started_ = true;
            return;
        }
    }
    // Reached when time runs out or weston ends early; the last 400 bytes of the log go into the
    // reason.
    Fail(QStringLiteral("weston did not start: ") + QString::fromLocal8Bit(log.right(400)));
}

Weston::~Weston() {
    Stop({&compositor_});
}

// WAYLAND_DISPLAY holds a bare socket name that clients look up in XDG_RUNTIME_DIR, so the two
// have to be set together. With QT_QPA_PLATFORM removed, the program chooses between Wayland and X
// itself.
void Weston::AddTo(QProcessEnvironment& environment) const {
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
}

// Starts in stages that build on each other: the session bus, then mutter with the bus address,
// then a wait for its window manager. A stage that fails ends the constructor before started_ is
// set.
Mutter::Mutter() {
    socket_ = QStringLiteral("kelmora-test-%1").arg(getpid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A session bus of its own, which mutter needs, ended with it.
    const QString bus =
        QStringLiteral("unix:path=") + QDir(runtime_.path()).filePath(QStringLiteral("bus"));
    if (!Launch(bus_, QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1"), QStringLiteral("--address=") + bus},
                environment)) {
        return;
    }
    // The daemon prints its address when it is up. The text is not parsed, because the address was
    // chosen above; its arrival is the signal to go on.
    if (!bus_.waitForReadyRead(kStartMs)) {
        Fail(QStringLiteral("the session bus for mutter did not start"));
        return;
    }
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    if (!Launch(compositor_, QStringLiteral("mutter"),
                {QStringLiteral("--headless"), QStringLiteral("--wayland"),
                 QStringLiteral("--wayland-display=") + socket_,
                 QStringLiteral("--virtual-monitor"), QStringLiteral("1280x800")},
                environment)) {
        return;
    }
    // mutter names the X display of its XWayland in its log, and writes the X authority file
    // into the runtime folder.
    static const QRegularExpression listening(QStringLiteral("Using public X11 display (:\\d+)"));
    QByteArray log;
    // One deadline covers both the wait for the log and the wait for the window manager below, so
    // the second gets only the time the first has left.
    const QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired() && compositor_.state() == QProcess::Running) {
        compositor_.waitForReadyRead(kPollMs);
        log += compositor_.readAll();
        const auto match = listening.match(QString::fromLocal8Bit(log));
        // The file name begins with a dot, so without QDir::Hidden the list would stay empty and
        // the loop would run until the deadline.
        const QStringList authorities =
            QDir(runtime_.path())
                .entryList({QStringLiteral(".mutter-Xwaylandauth.*")}, QDir::Files | QDir::Hidden);
        if (match.hasMatch() && !authorities.isEmpty() &&
            QFileInfo::exists(QDir(runtime_.path()).filePath(socket_))) {
            display_ = match.captured(1);
            authority_ = QDir(runtime_.path()).filePath(authorities.front());
            break;
        }
    }
    // display_ is set only when the log line, the authority file and the socket were all found, so
    // an empty one means that time ran out or mutter ended.
    if (display_.isEmpty()) {
        Fail(QStringLiteral("mutter did not start: ") + QString::fromLocal8Bit(log.right(400)));
        return;
    }
    // Its window manager is there once it announces itself on XWayland's root window.
    if (!AwaitWindowManager(QStringLiteral("mutter's window manager"), deadline)) return;
    started_ = true;
}

Mutter::~Mutter() {
    Stop({&compositor_, &bus_});
}

// XAUTHORITY names the file from which X clients take the credentials for this XWayland. Qt goes
// by XDG_CURRENT_DESKTOP when it picks its platform theme, which is how the GNOME theme comes into
// play.
void Mutter::AddTo(QProcessEnvironment& environment) const {
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("XAUTHORITY"), authority_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // What GNOME's session sets for its programs.
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    environment.insert(QStringLiteral("XDG_SESSION_DESKTOP"), QStringLiteral("gnome"));
    environment.insert(QStringLiteral("DESKTOP_SESSION"), QStringLiteral("gnome"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
}

QProcessEnvironment ProgramEnvironment(const WindowSystem& system, const QString& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    system.AddTo(environment);
    // Set after AddTo so that it replaces the compositor's own folder. Wayland clients then find
    // the socket by its bare name only if the caller passes that same folder, as the GNOME tests
    // do.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(KELMORA_AGENT_PLUGIN_DIR));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("kelmorawindows"));
    // No session bus: without this, a program on X11 would have one started for it, which would
    // outlive the test.
    environment.insert(
        QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + QDir(runtimeFolder).filePath(QStringLiteral("no-bus")));
    return environment;
}

// A failed start is not reported here; it shows at the first Command, which returns nullopt
// because the process is not running.
DrivenProgram::DrivenProgram(const QProcessEnvironment& environment) {
    process_.setProgram(QStringLiteral(KELMORA_PROGRAM));
    process_.setProcessEnvironment(environment);
    process_.start();
    process_.waitForStarted(kStartMs);
}

DrivenProgram::~DrivenProgram() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(kStartMs);
}

// Sends one line and collects the answer until the command comes back followed by " done". For
// "key Tab" the output "focus LstRows" and "key Tab done" gives a list holding just "focus
// LstRows". An empty list means the command was carried out with nothing to tell, while nullopt
// means that no closing line came.
std::optional<QStringList> DrivenProgram::Command(const QString& command) {
    process_.write(command.toUtf8() + '\n');
    const QByteArray done = command.toUtf8() + " done";
    QStringList lines;
    const QDeadlineTimer deadline(kAnswerMs);
    while (!deadline.hasExpired()) {
        // Only complete lines are taken. A partial line, or text after the closing line, stays in
        // output_ for the next turn or the next command.
        qsizetype end = 0;
        while ((end = output_.indexOf('\n')) >= 0) {
            const QByteArray line = output_.left(end);
            output_.remove(0, end + 1);
            if (line == done) return lines;
            lines << QString::fromUtf8(line);
        }
        if (process_.state() != QProcess::Running) return std::nullopt;
        process_.waitForReadyRead(kPollMs);
        output_ += process_.readAllStandardOutput();
    }
    return std::nullopt;
}

std::optional<WindowsReport> DrivenProgram::Windows() {
    const auto lines = Command(QStringLiteral("windows"));
    if (!lines) return std::nullopt;
    WindowsReport report;
    for (const QString& line : *lines) {
        const QStringList words = line.split(QLatin1Char(' '));
        // Word 1 is the key, so a second window of the same name replaces the first. The
        // rectangles take words 4 to 7 and 9 to 12, and the size check makes sure that word 14
        // exists; word 16 may be absent, which value() allows.
        if (words.value(0) == QLatin1String("window") && words.size() >= 15) {
            report.windows[words[1]] = {words[2], RectAt(words, 4), RectAt(words, 9),
                                        words.value(14).toInt(),
                                        words.value(16) == QLatin1String("game")};
        } else if (words.value(0) == QLatin1String("screen")) {
            report.screen = {words.value(1).toInt(), words.value(2).toInt()};
        } else if (words.value(0) == QLatin1String("active")) {
            report.active = words.value(1);
        } else if (words.value(0) == QLatin1String("platform")) {
            report.platform = words.value(1);
        }
    }
    return report;
}

// When time runs out this returns the last report, not nullopt, so the caller must still check
// which window is active. nullopt means that the program gave no answer.
std::optional<WindowsReport> DrivenProgram::WindowsOnceActive(const QString& className) {
    const QDeadlineTimer deadline(kAnswerMs);
    std::optional<WindowsReport> report;
    do {
        report = Windows();
        if (!report || report->active == className) return report;
        QThread::msleep(kPollMs);
    } while (!deadline.hasExpired());
    return report;
}

// As with WindowsOnceActive, a report that does not meet the condition is returned at the
// deadline, so tests check it again. Each round is a full command exchange with its own time
// limit, so the total can exceed kAnswerMs.
std::optional<WindowsReport> DrivenProgram::WindowsOnce(
    const std::function<bool(const WindowsReport&)>& condition) {
    const QDeadlineTimer deadline(kAnswerMs);
    std::optional<WindowsReport> report;
    do {
        report = Windows();
        if (!report || condition(*report)) return report;
        QThread::msleep(kPollMs);
    } while (!deadline.hasExpired());
    return report;
}

// Gives nullopt while the program is still running after the wait, -1 when a signal or crash ended
// it, and otherwise its exit code, which is never negative on Unix.
std::optional<int> DrivenProgram::Finished() {
    // (waitForFinished answers false for a process that has already been seen to end.)
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(kAnswerMs)) {
        return std::nullopt;
    }
    if (process_.exitStatus() != QProcess::NormalExit) return -1;
    return process_.exitCode();
}

// Reading empties the buffer, so a second call returns only what was written since the first.
QString DrivenProgram::ErrorOutput() {
    return QString::fromLocal8Bit(process_.readAllStandardError());
}

}  // namespace kelmora
