#include "single_mark_style.h"

#include <QStyleOptionMenuItem>

namespace kelmora {

void SingleMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item != nullptr && !item->checked &&
        item->checkType != QStyleOptionMenuItem::NotCheckable) {
        // Drawn as an item that cannot be checked, in a menu that has checkable items: the
        // column of the marks stays, empty.
        QStyleOptionMenuItem unmarked(*item);
        unmarked.checkType = QStyleOptionMenuItem::NotCheckable;
        unmarked.menuHasCheckableItems = true;
        QProxyStyle::drawControl(element, &unmarked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace kelmora
