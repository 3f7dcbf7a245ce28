// Windows widened for the title bar Qt draws itself on Wayland. The rule is applied by hand here:
// the offscreen platform draws no title bars, so the program's filter leaves its windows alone.
#include "TitleBarFit.h"
#include "TForm1.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

class TitleBarFitTest : public QObject {
    Q_OBJECT

private:
    static void showWithFit(QWidget& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ui::fitTitleBar(window);
        QCoreApplication::processEvents();
    }

private slots:
    void theWindowWidensForItsCaption() {
        TForm1 form(ui::ShellCommands{.exit = [] {}, .about = [](game::GameWindow&) {}});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize designed = form.size();
        QCOMPARE_LT(designed.width(), ui::titleBarWidth(form.windowTitle()));
        showWithFit(form);
        QCOMPARE(form.width(), ui::titleBarWidth(form.windowTitle()));
        QCOMPARE(form.height(), designed.height());
    }

    void aSummaryBoxWidensForItsTitleAndStaysSo() {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("終了"),
                        QStringLiteral("正解数：1\nまちがえた数：1"), QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text != nullptr);
        const auto leaning = [&] {
            return text->geometry().left() - (box.width() - 1 - text->geometry().right());
        };
        const int natural = box.width();
        const int naturalLeaning = leaning();
        const int needed = ui::titleBarWidth(box.windowTitle());
        QCOMPARE_LT(natural, needed);
        showWithFit(box);
        // A message box sizes itself again whenever its layout changes.
        QCoreApplication::postEvent(&box, new QEvent(QEvent::LayoutRequest));
        QCoreApplication::processEvents();
        QCOMPARE(box.width(), needed);
        // Its text keeps its room and sits in the middle of the wider box as it did in the narrow.
        QCOMPARE_GE(text->width(), text->sizeHint().width());
        QVERIFY2(
            qAbs(leaning() - naturalLeaning) <= 1,
            qPrintable(
                QStringLiteral("text leans by %1, was %2").arg(leaning()).arg(naturalLeaning)));
    }

    void aBoxWideEnoughKeepsItsWidth() {
        QMessageBox box(
            QMessageBox::NoIcon, QStringLiteral("終了"),
            QStringLiteral("このプログラムは無保証です。使用によって生じた損害について"),
            QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const int natural = box.width();
        QCOMPARE_GT(natural, ui::titleBarWidth(box.windowTitle()));
        showWithFit(box);
        QCOMPARE(box.width(), natural);
    }

    void aLongerTitleNeedsMoreRoom() {
        QCOMPARE_GT(ui::titleBarWidth(QStringLiteral("モジポン Ver0.04")),
                    ui::titleBarWidth(QStringLiteral("終了")));
    }
};

QTEST_MAIN(TitleBarFitTest)
#include "TitleBarFitTest.moc"
