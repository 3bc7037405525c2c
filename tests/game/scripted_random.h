// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <initializer_list>

#include <gtest/gtest.h>

#include "game/random_source.h"

namespace kelmora::testing {

// Hands out the values a test has queued, in order, and counts the seedings. Running out of
// values fails the test.
class ScriptedRandom final : public RandomSource {
  public:
    void Queue(std::initializer_list<double> values) {
        for (double v : values) values_.push_back(v);
    }
    void Clear() { values_.clear(); }

    int seeds = 0;
    int draws = 0;

    void SeedFromClock() override { ++seeds; }
    double Next() override {
        ++draws;
        if (values_.empty()) {
            ADD_FAILURE() << "the random source was asked for more values than queued";
            return 0.0;
        }
        const double v = values_.front();
        values_.pop_front();
        return v;
    }

  private:
    std::deque<double> values_;
};

}  // namespace kelmora::testing
