// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "game/display_requests.h"

namespace kelmora::testing {

// Records every display request the game flow makes, in order, as a line of text, and keeps
// what the requests have switched on so far: the band's input, the start panels and their
// bevels, the Options item, the teasing, and the marker last drawn. IsMinimized answers the
// flag `minimized`, which a test sets.
class RecordingDisplay final : public DisplayRequests {
  public:
    explicit RecordingDisplay(std::vector<std::string>& log) : log_(log) {}

    // Set by the test.
    bool minimized = false;

    // Kept from the requests.
    bool pointerEnabled = false;
    bool panelsEnabled = false;
    bool humanInset = false;
    bool computerInset = false;
    bool optionsEnabled = false;
    bool teasing = false;         // ShowWin(computer) started it, StopWinDisplay stops it
    int winner = -1;              // the last ShowWin since the board was last drawn empty
    std::vector<Int16> winCells;  // the cells that ShowWin was given
    int markerCol = -1;           // the marker last drawn, until the board is drawn empty
    int markerPlayer = -1;
    int isMinimizedCalls = 0;
    std::vector<DropStep> steps;  // every DrawDropStep, the landing row included

    void DrawEmptyBoard() override {
        winner = -1;
        winCells.clear();
        markerCol = -1;
        markerPlayer = -1;
        log_.push_back("DrawEmptyBoard");
    }
    void DrawMarker(Int16 col, Int16 player, BandClearing band) override {
        markerCol = col;
        markerPlayer = player;
        log_.push_back("DrawMarker(" + std::to_string(col) + "," + Who(player) + "," +
                       (band == BandClearing::Clear ? "clear" : "keep") + ")");
    }
    void SetPointerEnabled(Enabling input) override {
        pointerEnabled = input == Enabling::On;
        log_.push_back(std::string("SetPointerEnabled(") + (pointerEnabled ? "on" : "off") + ")");
    }
    void SetStartPanels(Enabling input, PanelBevel human, PanelBevel computer) override {
        panelsEnabled = input == Enabling::On;
        humanInset = human == PanelBevel::Inset;
        computerInset = computer == PanelBevel::Inset;
        log_.push_back(std::string("SetStartPanels(") + (panelsEnabled ? "enabled" : "disabled") +
                       "," + Bevel(humanInset) + "," + Bevel(computerInset) + ")");
    }
    bool IsMinimized() override {
        ++isMinimizedCalls;
        return minimized;
    }
    void DrawDropStep(const DropStep& step) override {
        steps.push_back(step);
        log_.push_back("DrawDropStep(" + Who(step.player) + "," + std::to_string(step.column) +
                       "," + std::to_string(step.x) + "," + std::to_string(step.y) +
                       (step.motion == DropMotion::Jump ? ",jump" : "") + ")");
    }
    void ShowWin(Int16 player, std::span<const Int16> cells) override {
        winner = player;
        winCells.assign(cells.begin(), cells.end());
        if (player == kComputer) teasing = true;
        log_.push_back("ShowWin(" + Who(player) + ")");
    }
    void StopWinDisplay() override {
        teasing = false;
        log_.push_back("StopWinDisplay");
    }
    void SetOptionsEnabled(Enabling item) override {
        optionsEnabled = item == Enabling::On;
        log_.push_back(std::string("SetOptionsEnabled(") + (optionsEnabled ? "on" : "off") + ")");
    }

  private:
    static std::string Who(Int16 player) {
        return player == kHuman ? "human" : player == kComputer ? "computer" : "?";
    }
    static const char* Bevel(bool inset) { return inset ? "inset" : "raised"; }

    std::vector<std::string>& log_;
};

}  // namespace kelmora::testing
