#pragma once

#include <QProxyStyle>

namespace kelmora {

// The desktop's menu style, except that a checkable item shows its mark only while it is
// checked: an unchecked item has no empty box in front of it and keeps its place, its text where
// the checked item's text is. The Animation Speed menu uses it, so that exactly one of its items
// shows a mark.
class SingleMarkStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace kelmora
