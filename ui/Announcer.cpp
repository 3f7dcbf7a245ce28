#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The message, a notification named by its text: Orca speaks one each time it is shown.
class MessageAccessible : public QAccessibleWidget {
public:
    MessageAccessible(QWidget* message, const ui::Announcer* announcer)
        : QAccessibleWidget(message, QAccessible::Notification), announcer_(announcer) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer_->message() : QString();
    }

private:
    const ui::Announcer* announcer_;
};

// The announcer is a status line around its message, so that Orca speaks the message alone,
// without first naming its role. Both stay hidden: the tree says truly that nothing of them is
// on screen, and flat review passes them by.
QAccessibleInterface* announcerInterface(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<ui::Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::StatusBar);
    }
    auto* message = qobject_cast<QWidget*>(object);
    if (auto* announcer =
            message != nullptr ? qobject_cast<ui::Announcer*>(message->parent()) : nullptr) {
        return new MessageAccessible(message, announcer);
    }
    return nullptr;
}

} // namespace

namespace ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(announcerInterface), true);
    (void)factoryInstalled;
    setObjectName(QStringLiteral("Announcer"));
    message_ = new QWidget(this);
    hide();
}

void Announcer::say(const QString& message) {
    text_ = message;
    // Sent for a repeated message too: a letter drawn twice is a new letter to type.
    QAccessibleEvent shown(message_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit said(message);
}

} // namespace ui
