/*
 * Centres a window by its outer frame within its screen's full geometry; the screen's own offset
 * is added, and no screen means no move.
 */
#include "window_placement.h"

#include <QScreen>
#include <QWidget>

namespace kelmora {

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.left() + (area.width() - outer.width()) / 2,
                area.top() + (area.height() - outer.height()) / 2);
}

}  // namespace kelmora
