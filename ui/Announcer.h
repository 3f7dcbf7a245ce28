#pragma once

#include "GameWindow.h"

#include <QString>
#include <QWidget>

#include <string_view>

namespace ui {

// A screen reader's view of the game as it goes: an object that is never on screen and that a
// screen reader speaks each time it is shown with a new message. The lines themselves stay plain
// labels, read on demand; Orca does not speak a label whose name changes unless it has the focus,
// which no label of this window ever has.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Tells of a line's change, with `letter` on show, when it is worth telling (code page 932).
    // Away from the window (a box open, another window active) the message waits until the
    // player is back, the latest replacing any other; the seconds are not kept, as they would be
    // past by then.
    void captionChanged(game::Label line, std::string_view before, std::string_view after,
                        std::string_view letter);
    void say(const QString& message);
    const QString& message() const { return text_; }

signals:
    // Each message as it is sent to a screen reader, a repeated one too.
    void said(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* message_ = nullptr;
    QString text_;
    QString waiting_;
};

} // namespace ui
