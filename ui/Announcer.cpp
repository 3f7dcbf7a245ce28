#include "Announcer.h"

#include "Announcement.h"
#include "QtCp932.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A notification named by its message. Orca speaks one as it is shown; the widget itself stays
// hidden, so the tree says truly that nothing of it is on screen and flat review passes it by.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(ui::Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<ui::Announcer*>(widget())->message()
                                         : QString();
    }
};

QAccessibleInterface* announcerInterface(const QString&, QObject* object) {
    auto* announcer = qobject_cast<ui::Announcer*>(object);
    return announcer != nullptr ? new AnnouncerAccessible(announcer) : nullptr;
}

} // namespace

namespace ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(announcerInterface), true);
    (void)factoryInstalled;
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::captionChanged(game::Label line, std::string_view before, std::string_view after,
                               std::string_view letter) {
    if (const auto told = announcement(line, before, after, letter)) {
        say(cp932::toQString(*told));
    }
}

void Announcer::say(const QString& message) {
    message_ = message;
    // Sent for a repeated message too: a letter drawn twice is a new letter to type.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace ui
