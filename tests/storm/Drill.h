#pragma once

#include "FormParts.h"
#include "TForm1.h"

#include <QObject>
#include <QString>

// The drill's window as a player meets it: what it shows, read from its parts by name, whether
// that all agrees with one of its two states, and its menu commands and countdown to drive.
class Drill {
public:
    // The drill's countdown ticks only when tick() says so: its own timer's ticks are held back,
    // so that a check comparing the time line before and after a step never meets a tick that
    // happened to fall due in between.
    explicit Drill(TForm1& form);

    TForm1& form() const { return form_; }
    QWindow* window() const { return form_.windowHandle(); }

    bool running() const { return form_.typingGame().running(); }
    int hits() const { return form_.typingGame().hits(); }
    int misses() const { return form_.typingGame().misses(); }
    int judged() const { return hits() + misses(); }
    int secondsLeft() const { return form_.typingGame().secondsLeft(); }
    QString letterShown() const;

    // The menu bar holds the keyboard, or one of its menus is open.
    bool inMenuMode() const;

    // Empty when everything shown agrees with the game being idle or running; otherwise what
    // disagrees.
    QString disagreement() const;

    void choose(const char* actionName) const { ::choose(form_, actionName); }
    // One tick of the countdown, as the timer delivers it.
    void tick() const;
    // Ticks until the game ends; the last tick's summary box must be answered by a closer.
    void tickToTheEnd() const;

    template <typename T> T* part(const char* name) const { return ::part<T>(form_, name); }

private:
    QString idleDisagreement() const;
    QString runningDisagreement() const;

    TForm1& form_;
    // Swallows the timer's own events; tick() delivers each tick instead.
    class HeldTicks : public QObject {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override;
    };
    HeldTicks heldTicks_;
};
