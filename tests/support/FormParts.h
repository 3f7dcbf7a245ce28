#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <QTest>

// The window's parts by the names the form gives them, as the window tests reach them.

// A missing part fails the test that asks for it; a stand-in of its type keeps the rest of that
// test from crashing, so that the other tests still run.
template <typename T> T* part(const QObject& form, const char* name) {
    auto* found = form.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        QTest::qFail(qPrintable(QStringLiteral("no part named %1").arg(name)), __FILE__, __LINE__);
        static T standIn;
        return &standIn;
    }
    return found;
}

inline QString shown(const QObject& form, const char* labelName) {
    return part<QLabel>(form, labelName)->text();
}

// Chooses a menu item, as a person can only when the menu shows it, and lets its command, which
// is queued, run.
inline void choose(const QObject& form, const char* actionName) {
    QAction* item = part<QAction>(form, actionName);
    QVERIFY2(item->isVisible(), actionName);
    item->trigger();
    QCoreApplication::processEvents();
}
