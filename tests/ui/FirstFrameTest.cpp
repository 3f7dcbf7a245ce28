// Work that the first frame does not need runs once that frame is drawn, and only then.
#include "FirstFrame.h"

#include <QPaintEvent>
#include <QTest>
#include <QWidget>

namespace {

class CountingPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstFrame() {
        CountingPaints window;
        std::vector<int> paintsWhenRun;
        ui::afterFirstFrame(window, [&] { paintsWhenRun.push_back(window.paints); });
        QCoreApplication::processEvents();
        QVERIFY(paintsWhenRun.empty());

        window.show();
        QTRY_COMPARE(paintsWhenRun.size(), 1u);
        QCOMPARE(paintsWhenRun[0], 1);

        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(window.paints, 2);
        QCOMPARE(paintsWhenRun.size(), 1u);
    }
};

QTEST_MAIN(FirstFrameTest)
#include "FirstFrameTest.moc"
