#pragma once

class QWidget;

namespace kelmora {

// Centres a window on its screen: left = (screen width - outer width) / 2, and the same for top.
void CentreOnScreen(QWidget& window);

}  // namespace kelmora
