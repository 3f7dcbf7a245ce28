#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

// A box opened by exec() runs its own event loop, so a test cannot wait for it from below. The
// closer is armed before the box can open, polls for the active modal box, records what it
// showed and presses OK. A box already open when it is armed, `alreadyOpen`, is left alone: the
// closer answers only boxes that open after it.
class ModalBoxCloser : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
    };

    explicit ModalBoxCloser(QWidget* alreadyOpen = nullptr) : alreadyOpen_(alreadyOpen) {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || box == alreadyOpen_) {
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
    QPointer<QWidget> alreadyOpen_;
    QTimer poll_;
};
