// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/window_system.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QMutex>
#include <QPluginLoader>
#include <QStringList>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ui/platform/x11_display.h"

namespace kelmora {

namespace {

QString Env(const char* name) {
    return qEnvironmentVariable(name);
}

// The folders Qt looks for platform plugins in, those the user names first.
QStringList PlatformPluginFolders() {
    QStringList folders;
    if (const QString own = Env("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty()) folders << own;
    for (const QString& path : Env("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        folders << QDir(path).filePath(QStringLiteral("platforms"));
    }
    folders << QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath))
                   .filePath(QStringLiteral("platforms"));
    return folders;
}

bool OffersKey(const QJsonObject& metaData, const QString& name) {
    const QJsonArray keys =
        metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
    for (const auto& key : keys) {
        if (key.toString().compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// Whether a platform plugin offering the name is installed. No plugin is loaded.
bool PlatformPluginInstalled(const QString& name) {
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
        if (OffersKey(plugin.metaData(), name)) return true;
    }
    // A plugin is named after its platform ("libqxcb.so" offers "xcb"): that file is taken to be
    // it. Only where it is not there are the other plugins' descriptions read, each as JSON,
    // which would otherwise bring Qt's JSON code in at every start for this one look.
    const QString usual = QStringLiteral("libq%1.so").arg(name);
    for (const QString& folder : PlatformPluginFolders()) {
        const QDir dir(folder);
        if (dir.exists(usual)) return true;
        // The files are picked by their ending here rather than by a name filter of QDir, which
        // would bring in the regular expression engine for this one look.
        for (const QString& file : dir.entryList(QDir::Files)) {
            if (file.endsWith(QLatin1String(".so")) &&
                OffersKey(QPluginLoader(dir.filePath(file)).metaData(), name)) {
                return true;
            }
        }
    }
    return false;
}

// Where the Wayland compositor named by WAYLAND_DISPLAY listens, as libwayland finds it; empty
// when it cannot be found.
QString WaylandSocketPath() {
    QString name = Env("WAYLAND_DISPLAY");
    if (name.isEmpty()) name = QStringLiteral("wayland-0");
    if (QDir::isAbsolutePath(name)) return name;
    const QString runtime = Env("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(name);
}

bool SocketAccepts(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    if (bytes.isEmpty() || static_cast<size_t>(bytes.size()) >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool accepted =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return accepted;
}

QString PackageHint(const QString& platform) {
    if (platform == QLatin1String("xcb")) return QStringLiteral(" (Debian package libqt6gui6)");
    if (platform.startsWith(QLatin1String("wayland"))) {
        return QStringLiteral(" (Debian package qt6-wayland)");
    }
    return {};
}

// The message handler's state. Qt may send messages from threads of its own (the Wayland
// connection is read on one), hence the lock.
struct Failures {
    QMutex lock;
    QtMessageHandler previous = nullptr;
    bool startingUp = true;
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    std::vector<Held> held;
    // What libwayland said last: the compositor's reason for a protocol error.
    QByteArray waylandSaid;
};

Failures* failures = nullptr;

[[noreturn]] void End(const char* line, int status) {
    // Qt may report the loss from two threads at once; the first to come says it and ends.
    static std::atomic_flag ending = ATOMIC_FLAG_INIT;
    if (ending.test_and_set()) {
        for (;;) pause();
    }
    std::fprintf(stderr, "kelmora: %s\n", line);
    std::fflush(stderr);
    ReleaseX11Probe();
    // Qt would exit (running destructors on a window system that is gone) or abort; the program
    // keeps no files, and nothing else needs to end in order.
    std::_Exit(status);
}

// What Qt says when it loses its window system, and what the program says instead.
void EndForLostConnection(const QString& text) {
    if (text.startsWith(QLatin1String("The X11 connection broke"))) {
        End("the connection to the X server was lost", WindowSystemFailures::kConnectionLost);
    }
    if (text.startsWith(QLatin1String("The Wayland connection broke"))) {
        End("the connection to the Wayland compositor was lost",
            WindowSystemFailures::kConnectionLost);
    }
    if (text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"))) {
        if (text.contains(QLatin1String("Protocol error"))) {
            QByteArray line = "the Wayland compositor ended the connection for a protocol error";
            if (failures != nullptr) {
                QMutexLocker locker(&failures->lock);
                if (!failures->waylandSaid.isEmpty()) line += " (" + failures->waylandSaid + ')';
            }
            End(line.constData(), WindowSystemFailures::kProtocolError);
        }
        End("the connection to the Wayland compositor failed",
            WindowSystemFailures::kConnectionLost);
    }
}

// libwayland writes its messages (a protocol error's reason among them) to standard error
// itself, unless a program takes them; they are kept for the one line the program writes.
void KeepWaylandMessage(const char* format, va_list arguments) {
    if (failures == nullptr) {
        std::vfprintf(stderr, format, arguments);
        return;
    }
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    QMutexLocker locker(&failures->lock);
    failures->waylandSaid = QByteArray(text).trimmed();
}

void TakeWaylandMessages() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    // Looked up in the Wayland library that Qt's platform plugin uses, so that the program itself
    // needs none.
    using LogHandler = void (*)(const char*, va_list);
    using SetLogHandler = void (*)(LogHandler);
    // The plugin loaded the library for itself; RTLD_NOLOAD only finds it, it loads nothing.
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) return;
    void* symbol = dlsym(library, "wl_log_set_handler_client");
    dlclose(library);
    if (symbol == nullptr) return;
    SetLogHandler setHandler = nullptr;
    std::memcpy(&setHandler, &symbol, sizeof setHandler);
    setHandler(&KeepWaylandMessage);
}

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (failures->previous != nullptr) {
        failures->previous(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    EndForLostConnection(text);
    {
        QMutexLocker locker(&failures->lock);
        if (failures->startingUp) {
            if (type == QtFatalMsg) {
                locker.unlock();
                End("cannot show its windows: no window system could be reached",
                    WindowSystemFailures::kNoWindowSystem);
            }
            failures->held.push_back({type, QByteArray(context.category), text});
            return;
        }
    }
    PassOn(type, context, text);
}

}  // namespace

void ChooseWindowSystem() {
    if (!Env("QT_QPA_PLATFORM").isEmpty()) return;
    if (!Env("DISPLAY").isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (!Env("WAYLAND_DISPLAY").isEmpty() || !Env("WAYLAND_SOCKET").isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
    }
}

QString MissingWindowSystem() {
    const QString chosen = Env("QT_QPA_PLATFORM");
    if (chosen.isEmpty()) {
        return QStringLiteral("no display found: set DISPLAY or start it from a desktop session");
    }
    // A list is tried by Qt in order; which of them is meant to work cannot be told here.
    if (chosen.contains(QLatin1Char(';'))) return {};
    const QString platform = chosen.section(QLatin1Char(':'), 0, 0);
    if (!PlatformPluginInstalled(platform)) {
        return QStringLiteral(
                   "cannot show its windows: the Qt platform plugin \"%1\" is not "
                   "installed%2")
            .arg(platform, PackageHint(platform));
    }
    if (platform == QLatin1String("xcb")) {
        const QString display = Env("DISPLAY");
        if (display.isEmpty()) {
            return QStringLiteral("cannot show its windows: no X display named (DISPLAY is unset)");
        }
        if (X11DisplayReachable() == false) {
            return QStringLiteral("cannot show its windows: the X display \"%1\" cannot be reached")
                .arg(display);
        }
    } else if (platform.startsWith(QLatin1String("wayland")) && Env("WAYLAND_SOCKET").isEmpty()) {
        const QString socket = WaylandSocketPath();
        if (socket.isEmpty()) {
            return QStringLiteral(
                "cannot show its windows: no Wayland display found (XDG_RUNTIME_DIR is unset)");
        }
        if (!SocketAccepts(socket)) {
            return QStringLiteral(
                       "cannot show its windows: the Wayland display \"%1\" cannot be "
                       "reached")
                .arg(socket);
        }
    }
    return {};
}

WindowSystemFailures::WindowSystemFailures() {
    failures = new Failures;
    failures->previous = qInstallMessageHandler(&Handle);
}

WindowSystemFailures::~WindowSystemFailures() {
    StartedUp();
    qInstallMessageHandler(failures->previous);
    delete failures;
    failures = nullptr;
}

void WindowSystemFailures::StartedUp() {
    std::vector<Failures::Held> held;
    {
        QMutexLocker locker(&failures->lock);
        failures->startingUp = false;
        ReleaseX11Probe();
        held.swap(failures->held);
    }
    TakeWaylandMessages();
    for (const auto& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        PassOn(message.type, context, message.text);
    }
}

}  // namespace kelmora
