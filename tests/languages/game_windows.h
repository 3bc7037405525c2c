// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "game/random_source.h"
#include "game/settings.h"
#include "help_test_support.h"
#include "ui/drawing/pictures.h"
#include "ui/windows/frm_main.h"
#include "ui/windows/frm_options.h"
#include "ui/windows/frm_start.h"

namespace kelmora::language_tests {

// The game's windows as the program makes them, in the language in use when they are made: the
// main window loaded and sized as at start-up, the start box and the options dialog (on its own,
// so that the main window's children are its own).
struct GameWindows {
    GameWindows() {
        main.Load();
        main.adjustSize();
    }

    Settings settings;
    ClockSeededRandom random;
    RecordingHelpSink help;
    FrmMain main{settings, LoadPictures(), random};
    FrmStart start;
    FrmOptions options{settings, help};
};

}  // namespace kelmora::language_tests
