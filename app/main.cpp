#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "ui/platform/termination_signals.h"
#include "ui/program.h"

namespace {

// Without a desktop session Qt would abort; say what is missing instead.
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    const kelmora::CommandLineAnswer answer = kelmora::ReadCommandLine(argc, argv);
    if (!answer.startGame) {
        // Written through printf, whose checked form (__printf_chk) in a build with
        // _FORTIFY_SOURCE also lets hardening-check see that the program is fortified.
        std::printf("%s", answer.output.c_str());
        std::fprintf(stderr, "%s", answer.error.c_str());
        return answer.exitStatus;
    }
    if (!DisplayAvailable()) {
        std::fputs("kelmora: no display found: set DISPLAY or start it from a desktop session\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // SIGTERM, SIGINT and SIGHUP close the main window as Exit does. Made first, it still holds
    // them while the program is taken down, removing its temporary folder.
    kelmora::TerminationSignals termination;
    kelmora::Program program;
    QObject::connect(&termination, &kelmora::TerminationSignals::received, &program,
                     &kelmora::Program::Close);
    if (!program.StartUp()) return 0;
    return app.exec();
}
