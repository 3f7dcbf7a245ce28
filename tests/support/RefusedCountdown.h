#pragma once

#include "FormParts.h"

#include <QThread>
#include <QTimer>

#include <memory>

// The form's countdown moved to a thread that runs no events: Qt refuses to start such a timer,
// and still calls it active.
class RefusedCountdown {
public:
    explicit RefusedCountdown(const QObject& form) : timer_(part<QTimer>(form, "Timer1")) {
        timer_->setParent(nullptr);
        timer_->moveToThread(&withoutEvents_);
    }

    const QTimer& timer() const { return *timer_; }

private:
    QThread withoutEvents_;
    std::unique_ptr<QTimer> timer_;
};
