#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// A screen reader's view of the game as it goes: an object that is never on screen and that a
// screen reader speaks each time it is shown with a new message. The lines themselves stay plain
// labels, read on demand; Orca does not speak a label whose name changes unless it has the focus,
// which no label of this window ever has. What to say, and when, the shell's window layer decides.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void say(const QString& message);
    const QString& message() const { return text_; }

signals:
    // Each message as it is sent to a screen reader, a repeated one too.
    void said(const QString& message);

private:
    QWidget* message_ = nullptr;
    QString text_;
};

} // namespace ui
