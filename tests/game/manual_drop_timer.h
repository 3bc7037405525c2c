// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "game/drop_timer.h"

namespace kelmora::testing {

// A drop timer that never ticks by itself: the test calls GameFlow::DropTick while `running`.
// Starts and stops are counted and written into the same log as the display requests, so that
// their order among the requests can be checked.
class ManualDropTimer final : public DropTimer {
  public:
    explicit ManualDropTimer(std::vector<std::string>& log) : log_(log) {}

    bool running = false;
    int starts = 0;
    int stops = 0;

    void Start() override {
        running = true;
        ++starts;
        log_.push_back("TimerStart");
    }
    void Stop() override {
        running = false;
        ++stops;
        log_.push_back("TimerStop");
    }

  private:
    std::vector<std::string>& log_;
};

}  // namespace kelmora::testing
