#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

// A box opened by exec() runs its own event loop, so a test cannot wait for it from below. The
// closer is armed before the box can open, polls for the active modal box, records what it
// showed and presses OK.
class ModalBoxCloser : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
    };

    ModalBoxCloser() {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            QStringList buttons;
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            seen.push_back({box->windowTitle(), box->text(), box->icon(), buttons});
            if (beforeClosing) {
                beforeClosing();
            }
            box->button(QMessageBox::Ok)->click();
        });
        poll_.start(10);
    }

    std::vector<Seen> seen;
    std::function<void()> beforeClosing;

private:
    QTimer poll_;
};
