// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "ui/platform/termination_signals.h"
#include "ui/platform/window_system.h"
#include "ui/program.h"
#include "ui/translations.h"

int main(int argc, char* argv[]) {
    const kelmora::CommandLineAnswer answer = kelmora::ReadCommandLine(argc, argv);
    if (!answer.startGame) {
        // Written through printf, whose checked form (__printf_chk) in a build with
        // _FORTIFY_SOURCE also lets hardening-check see that the program is fortified.
        std::printf("%s", answer.output.c_str());
        std::fprintf(stderr, "%s", answer.error.c_str());
        return answer.exitStatus;
    }
    // Without a window system Qt would abort; say what is missing instead.
    kelmora::ChooseWindowSystem();
    if (const QString missing = kelmora::MissingWindowSystem(); !missing.isEmpty()) {
        std::fprintf(stderr, "kelmora: %s\n", qPrintable(missing));
        return kelmora::WindowSystemFailures::kNoWindowSystem;
    }
    kelmora::WindowSystemFailures failures;
    QApplication app(argc, argv);
    failures.StartedUp();
    kelmora::UseDesktopLanguage();
    // SIGTERM, SIGINT and SIGHUP close the main window as Exit does. Made first, it still holds
    // them while the program is taken down.
    kelmora::TerminationSignals termination;
    kelmora::Program program;
    QObject::connect(&termination, &kelmora::TerminationSignals::received, &program,
                     &kelmora::Program::Close);
    program.StartUp();
    return app.exec();
}
