#pragma once

namespace kelmora {

class StatusPanels;

// What a screen reader sees of StatusBar1, which is one widget painting two panels: a status bar
// "Who begins" with two buttons, "Human begins" and "Computer begins". Each button is disabled
// while the bar is, checked while its panel is inset (the player chosen to begin), names its key
// and has a press action that works like a click on the panel.
//
// Installs the interface's factory once; every StatusPanels calls it.
void InstallStatusPanelsAccessibility();

// What changed about a panel: whether it takes clicks, or whether it shows the chosen player.
enum class PanelStateChange { Enabled, Chosen };

// Tells a listening screen reader that panel index (1 or 2) changed its state.
void NotifyPanelStateChange(StatusPanels& bar, int index, PanelStateChange change);

}  // namespace kelmora
