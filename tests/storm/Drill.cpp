/*
 * Drives a form's countdown by hand and checks that what the form shows agrees with the state of
 * its game. The real timer's events are swallowed, so time passes only through the tick calls. The
 * agreement check picks the idle or the running rules by running(), gathers all mismatches into
 * one message, and returns an empty string when there are none.
 */
#include "Drill.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

namespace {

void expect(QStringList& wrong, const char* what, const QString& seen, const QString& wanted) {
    if (seen != wanted) {
        wrong << QStringLiteral("%1 is \"%2\", not \"%3\"").arg(what, seen, wanted);
    }
}

// Records the condition that should have held: "idle, but timer stopped" means that the timer was
// still active.
void expect(QStringList& wrong, const char* what, bool holds) {
    if (!holds) {
        wrong << QString::fromLatin1(what);
    }
}

} // namespace

// The filter holds back only the ticks. The timer still starts and stops, so its active state and
// interval can be checked.
Drill::Drill(TForm1& form) : form_(form) {
    part<QTimer>("Timer1")->installEventFilter(&heldTicks_);
}

bool Drill::HeldTicks::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the event's delivery, so QTimer never emits its timeout.
    return event->type() == QEvent::Timer || QObject::eventFilter(watched, event);
}

void Drill::tick() const {
    // Called by name through the meta-object, so Timer1Timer must stay a slot or invokable method
    // of that name; the compiler won't notice a rename.
    QMetaObject::invokeMethod(&form_, "Timer1Timer");
}

void Drill::tickToTheEnd() const {
    // At most 61 ticks, so the loop ends even if the game never stops running.
    for (int ticks = 0; ticks <= 60 && running(); ++ticks) {
        tick();
    }
}

QString Drill::letterShown() const {
    return part<QLabel>("Label1")->text();
}

bool Drill::inMenuMode() const {
    // An open menu is a popup and may hold the focus itself, so the menu bar's focus alone would
    // not be enough.
    return part<QMenuBar>("MainMenu1")->hasFocus() || QApplication::activePopupWidget() != nullptr;
}

QString Drill::disagreement() const {
    return running() ? runningDisagreement() : idleDisagreement();
}

QString Drill::idleDisagreement() const {
    QStringList wrong;
    expect(wrong, "Start shown", part<QAction>("K2")->isVisible());
    expect(wrong, "Abort hidden", !part<QAction>("K3")->isVisible());
    expect(wrong, "timer stopped", !part<QTimer>("Timer1")->isActive());
    expect(wrong, "no hits", hits() == 0);
    expect(wrong, "no misses", misses() == 0);
    expect(wrong, "Label1", letterShown(), QStringLiteral("？"));
    expect(wrong, "Label2", part<QLabel>("Label2")->text(), QStringLiteral("正解数："));
    expect(wrong, "Label3", part<QLabel>("Label3")->text(), QStringLiteral("まちがえた数："));
    expect(wrong, "Label4", part<QLabel>("Label4")->text(), QStringLiteral("のこり時間："));
    return wrong.isEmpty() ? QString() : QStringLiteral("idle, but ") + wrong.join(u"; ");
}

QString Drill::runningDisagreement() const {
    QStringList wrong;
    expect(wrong, "Start hidden", !part<QAction>("K2")->isVisible());
    expect(wrong, "Abort shown", part<QAction>("K3")->isVisible());
    const auto* timer = part<QTimer>("Timer1");
    expect(wrong, "timer running every 1000 ms", timer->isActive() && timer->interval() == 1000);
    const QString letter = letterShown();
    // The size is tested first, so letter[0] is never read from an empty string.
    expect(wrong, "Label1 a letter A to Z",
           letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'Z');
    expect(wrong, "Label2", part<QLabel>("Label2")->text(),
           QStringLiteral("正解数：%1").arg(hits()));
    expect(wrong, "Label3", part<QLabel>("Label3")->text(),
           QStringLiteral("まちがえた数：%1").arg(misses()));
    // The line shows the second the last tick showed, one more than the countdown holds.
    expect(wrong, "Label4", part<QLabel>("Label4")->text(),
           QStringLiteral("のこり時間：%1秒").arg(secondsLeft() + 1));
    return wrong.isEmpty() ? QString() : QStringLiteral("running, but ") + wrong.join(u"; ");
}
