#pragma once

#include "TForm1.h"

#include <QString>

// What a player can see of the drill, read from the window's parts by name, and whether it all
// agrees with one of the drill's two states.
class DrillProbe {
public:
    explicit DrillProbe(TForm1& form) : form_(form) {}

    bool running() const { return form_.typingGame().running(); }
    int hits() const { return form_.typingGame().hits(); }
    int misses() const { return form_.typingGame().misses(); }
    int judged() const { return hits() + misses(); }
    QString letterShown() const;

    // The menu bar holds the keyboard, or one of its menus is open.
    bool inMenuMode() const;

    // Empty when everything shown agrees with the game being idle or running; otherwise what
    // disagrees.
    QString disagreement() const;

    template <typename T> T* part(const char* name) const {
        auto* found = form_.findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no part named %s", name);
        }
        return found;
    }

private:
    QString idleDisagreement() const;
    QString runningDisagreement() const;

    TForm1& form_;
};
