#pragma once

#include <string>
#include <vector>

#include "display_requests.h"

namespace kelmora::testing {

// Records every display request the game flow makes, in order, as a line of text, and keeps
// what the requests have switched on so far: the band's input, the start panels and their
// bevels, the Options item, the teasing, and the marker last drawn. IsMinimized answers the
// flag `minimized`, which a test sets.
class RecordingDisplay final : public DisplayRequests {
  public:
    explicit RecordingDisplay(std::vector<std::string>& log) : log_(log) {}

    struct DropStep {
        Int16 player, col, x, y;
        bool jump;
    };

    // Set by the test.
    bool minimized = false;

    // Kept from the requests.
    bool pointerEnabled = false;
    bool panelsEnabled = false;
    bool humanInset = false;
    bool computerInset = false;
    bool optionsEnabled = false;
    bool teasing = false;  // ShowWin(computer) started it, StopWinDisplay stops it
    int winner = -1;       // the last ShowWin since the board was last drawn empty
    int markerCol = -1;    // the marker last drawn, until the board is drawn empty
    int markerPlayer = -1;
    int isMinimizedCalls = 0;
    std::vector<DropStep> steps;  // every DrawDropStep

    void DrawEmptyBoard() override {
        winner = -1;
        markerCol = -1;
        markerPlayer = -1;
        log_.push_back("DrawEmptyBoard");
    }
    void DrawMarker(Int16 col, Int16 player, bool clearBand) override {
        markerCol = col;
        markerPlayer = player;
        log_.push_back("DrawMarker(" + std::to_string(col) + "," + Who(player) + "," +
                       (clearBand ? "clear" : "keep") + ")");
    }
    void SetPointerEnabled(bool on) override {
        pointerEnabled = on;
        log_.push_back(std::string("SetPointerEnabled(") + (on ? "on" : "off") + ")");
    }
    void SetStartPanels(bool enabled, bool humanIn, bool computerIn) override {
        panelsEnabled = enabled;
        humanInset = humanIn;
        computerInset = computerIn;
        log_.push_back(std::string("SetStartPanels(") + (enabled ? "enabled" : "disabled") + "," +
                       Bevel(humanIn) + "," + Bevel(computerIn) + ")");
    }
    bool IsMinimized() override {
        ++isMinimizedCalls;
        return minimized;
    }
    void DrawDropStep(Int16 player, Int16 col, Int16 x, Int16 y, bool jump) override {
        steps.push_back({player, col, x, y, jump});
        log_.push_back("DrawDropStep(" + Who(player) + "," + std::to_string(col) + "," +
                       std::to_string(x) + "," + std::to_string(y) + (jump ? ",jump" : "") + ")");
    }
    void ShowWin(Int16 player) override {
        winner = player;
        if (player == kComputer) teasing = true;
        log_.push_back("ShowWin(" + Who(player) + ")");
    }
    void StopWinDisplay() override {
        teasing = false;
        log_.push_back("StopWinDisplay");
    }
    void SetOptionsEnabled(bool on) override {
        optionsEnabled = on;
        log_.push_back(std::string("SetOptionsEnabled(") + (on ? "on" : "off") + ")");
    }

  private:
    static std::string Who(Int16 player) {
        return player == kHuman ? "human" : player == kComputer ? "computer" : "?";
    }
    static const char* Bevel(bool inset) { return inset ? "inset" : "raised"; }

    std::vector<std::string>& log_;
};

}  // namespace kelmora::testing
