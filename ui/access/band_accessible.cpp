// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/band_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

namespace kelmora {

namespace {

// The dynamic property that marks the band for the factory.
constexpr char kBandProperty[] = "kelmoraAccessibleBand";

// The news as a notification that the band shows to the screen reader alone: it is not an object
// of its own and draws nothing.
class NewsNotification : public QAccessibleInterface {
  public:
    explicit NewsNotification(QWidget* band) : band_(band) {}

    // Turns false once the band is destroyed, as the pointer then becomes null by itself.
    bool isValid() const override { return !band_.isNull(); }
    // Without an object, Qt cannot find this interface through one: it is registered by hand and
    // its events are made from the interface itself.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return band_ ? band_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(band_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? news_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!band_) return {};
        return {band_->mapToGlobal(QPoint(0, 0)), band_->size()};
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // Stays invisible until there is news to read, even though it already counts as the band's
        // child.
        state.invisible = band_.isNull() || !band_->isVisible() || news_.isEmpty();
        state.readOnly = true;
        return state;
    }

    // The text is stored before the event goes out, because a screen reader may ask for the name
    // while handling it.
    void Show(const QString& news) {
        news_ = news;
        QAccessibleEvent event(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }

  private:
    QPointer<QWidget> band_;
    QString news_;
};

// Adds one child, the notification, after the widget's own, and keeps childCount, child and
// indexOfChild in agreement about its place. The notification is made on first need and kept by
// its id.
class BandAccessible : public QAccessibleWidget {
  public:
    explicit BandAccessible(QWidget* band) : QAccessibleWidget(band) {}
    ~BandAccessible() override {
        // The notification belongs to no object whose end would remove it, so it goes with the
        // band's interface. The id is tested directly because News() would create one here.
        if (news_ != 0) QAccessible::deleteAccessibleInterface(news_);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && !description_.isEmpty()) return description_;
        return QAccessibleWidget::text(t);
    }
    // The notification, after the band's own children (it has none).
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    // With no children of its own, the band has the notification at index 0; asking for it creates
    // it.
    QAccessibleInterface* child(int index) const override {
        if (index == QAccessibleWidget::childCount()) return News();
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only an existing notification can match, so a search does not create one.
        if (news_ != 0 && child == QAccessible::accessibleInterface(news_)) {
            return QAccessibleWidget::childCount();
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    // The description is replaced silently, and before the news, so that a reader reacting to the
    // news finds the new one.
    void Tell(const QString& description, const QString& news) {
        description_ = description;
        if (!news.isEmpty()) News()->Show(news);
    }

  private:
    // Const because child() needs it, hence the mutable id. Registering hands the notification
    // over to Qt's cache, and the cast holds because news_ only ever gets the id of a
    // NewsNotification.
    NewsNotification* News() const {
        if (news_ == 0) {
            news_ = QAccessible::registerAccessibleInterface(new NewsNotification(widget()));
        }
        return static_cast<NewsNotification*>(QAccessible::accessibleInterface(news_));
    }

    QString description_;
    mutable QAccessible::Id news_ = 0;
};

// Null declines an object, leaving it to Qt's other factories. The widget test must come before
// the cast below.
QAccessibleInterface* BandFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || !object->property(kBandProperty).toBool()) {
        return nullptr;
    }
    return new BandAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void AttachBandAccessibility(QWidget& band) {
    // The static runs this once, however many bands are attached; a second installation is not
    // needed, as the factory knows bands by their property.
    static const bool installed = [] {
        QAccessible::installFactory(&BandFactory);
        return true;
    }();
    (void)installed;
    // Set before the query below, which may run the factory: without the property it would decline
    // the band.
    band.setProperty(kBandProperty, true);
    // An interface made while the band was created (a listening screen reader asks for one at
    // once) is the plain widget's: it gives way to the band's own.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&band);
    if (made != nullptr && dynamic_cast<BandAccessible*>(made) == nullptr) {
        // Removes it from Qt's cache too, so the next query goes through the factory and gets a
        // BandAccessible.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void TellBand(QWidget& band, const QString& description, const QString& news) {
    // The cast gives null for a missing interface as well as for one of another kind, and then
    // nothing is told.
    if (auto* iface = dynamic_cast<BandAccessible*>(QAccessible::queryAccessibleInterface(&band))) {
        iface->Tell(description, news);
    }
}

}  // namespace kelmora
