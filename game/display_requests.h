#pragma once

#include "settings.h"

namespace kelmora {

// Everything the game flow wants to see on the screen, asked of whoever shows it. The flow owns
// no window; the main window carries these requests out.
class DisplayRequests {
  public:
    virtual ~DisplayRequests() = default;

    // Clear the band and the board surface and draw every cell in play empty.
    virtual void DrawEmptyBoard() = 0;
    // Draw player's piece in the band over column col, after clearing the band if asked.
    virtual void DrawMarker(Int16 col, Int16 player, bool clearBand) = 0;
    // Accept or refuse pointer moves and presses over the band.
    virtual void SetPointerEnabled(bool on) = 0;
    // Enable or disable the two start panels, then set each one inset (chosen) or raised.
    virtual void SetStartPanels(bool enabled, bool humanInset, bool computerInset) = 0;
    // Whether the main window is minimized.
    virtual bool IsMinimized() = 0;
    // Draw the falling piece at (x, y): in the band and through the holes of column col. jump is
    // true at the top speed, where the piece lands in one tick.
    virtual void DrawDropStep(Int16 player, Int16 col, Int16 x, Int16 y, bool jump) = 0;
    // Cover every cell of WinCells with the winner's face; for the computer start the teasing.
    virtual void ShowWin(Int16 player) = 0;
    // Stop the teasing and forget the face it shows.
    virtual void StopWinDisplay() = 0;
    // Enable or disable the Game menu's Options item.
    virtual void SetOptionsEnabled(bool on) = 0;
};

}  // namespace kelmora
