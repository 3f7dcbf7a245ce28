// The program's message boxes as a window manager frames them and a person sees them, on a real
// X server with openbox: each is opened the way the program opens it, photographed, measured and
// read back over X, then closed with OK. The density comes from QT_SCALE_FACTOR.
#include "DesktopCommands.h"
#include "ErrorDisplay.h"
#include "Ink.h"
#include "QtCp932.h"
#include "TForm1.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// What was seen of a box before it was closed, all in the screen's pixels.
struct Sight {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool iconShown = false;
    QSize frame;
    int titleBarHeight = 0;
    QImage client;
    QRgb ground = 0;
    QString windowManagerSays;
    int textLines = 0;  // lines of the text as given
    int shownLines = 0; // lines the box shows it in
    bool linesFitTheScreen = false;
    bool buttonHasIcon = true;
};

QString xprop(WId window, const QStringList& properties) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                QStringList{QStringLiteral("-id"), QString::number(window)} + properties);
    xprop.waitForFinished();
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

// Openbox's own title font (its default configuration), in which it draws the box's title.
QFont windowManagerTitleFont() {
    QFont font(QStringLiteral("Sans"));
    font.setPointSizeF(8);
    font.setBold(true);
    return font;
}

// Openbox draws its window icon and its iconify, maximise and close buttons whatever the hints
// ask, and pads the title: found by widening a box until its title showed in full, about five
// and a half title-bar heights beside the title.
constexpr double titleBarHeightsBesideTheTitle = 6;

// _MOTIF_WM_HINTS: flags, functions, decorations.
constexpr unsigned motifFunctions = 1 << 0;
constexpr unsigned motifDecorations = 1 << 1;
constexpr unsigned minimiseAndMaximise = (1 << 3) | (1 << 4);
constexpr unsigned closeFunction = 1 << 5;
constexpr unsigned minimiseAndMaximiseButtons = (1 << 5) | (1 << 6);

// The numbers after the "=" of one xprop line.
QList<unsigned> numbersOf(const QString& said, const QString& property) {
    QList<unsigned> numbers;
    for (const QString& line : said.split(QLatin1Char('\n'))) {
        if (line.startsWith(property)) {
            for (const QString& field : line.section(QLatin1Char('='), 1).split(QLatin1Char(','))) {
                numbers << field.trimmed().toUInt(nullptr, 0);
            }
        }
    }
    return numbers;
}

} // namespace

class MessageBoxLookTest : public QObject {
    Q_OBJECT

    // Opens a box the way `open` does and looks at it once the window manager has framed and
    // the box has drawn it.
    Sight look(const std::function<void()>& open, const QString& shotName) {
        Sight sight;
        int framedFor = 0;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            const QString extentsName = QStringLiteral("_NET_FRAME_EXTENTS");
            // Left, right, top (the title bar with its border), bottom.
            const QList<unsigned> extents =
                numbersOf(xprop(box->winId(), {extentsName}), extentsName);
            if (extents.size() != 4 || ++framedFor < 10) {
                return;
            }
            const qreal density = box->devicePixelRatioF();
            sight.title = box->windowTitle();
            sight.icon = box->icon();
            sight.iconShown = !box->iconPixmap().isNull();
            sight.titleBarHeight = static_cast<int>(extents[2]);
            sight.frame = box->size() * density + QSize(static_cast<int>(extents[0] + extents[1]),
                                                        static_cast<int>(extents[2] + extents[3]));
            sight.client = box->grab().toImage();
            sight.ground = box->palette().color(QPalette::Window).rgb();
            sight.buttonHasIcon = !box->button(QMessageBox::Ok)->icon().isNull();
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QFontMetrics metrics = label->fontMetrics();
            sight.textLines = static_cast<int>(label->text().count(QLatin1Char('\n'))) + 1;
            sight.shownLines = qRound(static_cast<qreal>(label->height()) / metrics.lineSpacing());
            sight.linesFitTheScreen = metrics.boundingRect(QRect(), 0, label->text()).width() <
                                      box->screen()->availableGeometry().width() * 9 / 10;
            sight.windowManagerSays =
                xprop(box->winId(),
                      {QStringLiteral("_NET_WM_ALLOWED_ACTIONS"), QStringLiteral("_MOTIF_WM_HINTS"),
                       QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("WM_NORMAL_HINTS")});
            const QString artifacts =
                qEnvironmentVariable("MOJIPON_ARTIFACTS", QStringLiteral("."));
            QDir().mkpath(artifacts);
            QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-window"), QStringLiteral("root"),
                               artifacts + QLatin1Char('/') + shotName});
            poll.stop();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(20);
        open();
        return sight;
    }

private slots:
    void aBoxIsFramedInFullWithOnlyAClose_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("summary") << QStringLiteral("summary");
        QTest::newRow("About") << QStringLiteral("about");
        QTest::newRow("error display") << QStringLiteral("error");
    }

    void aBoxIsFramedInFullWithOnlyAClose() {
        QFETCH(QString, which);
        TForm1 form(app::desktopCommands());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const std::map<QString, std::function<void()>> openers{
            {QStringLiteral("summary"),
             [&] {
                 form.showMessage(cp932::fromQString(u"正解数：12\nまちがえた数：3"),
                                  cp932::fromQString(u"終了"));
             }},
            {QStringLiteral("about"), [&] { app::desktopCommands().about(form); }},
            {QStringLiteral("error"), [] { ui::showError("Timer unavailable"); }},
        };
        const QString density = QString::number(form.devicePixelRatioF());
        const Sight sight =
            look(openers.at(which), QStringLiteral("box-%1-at-density-%2.png").arg(which, density));
        QVERIFY2(!sight.client.isNull(), "the box was never framed");

        // The title shows in full beside the icon and the buttons.
        const int titleWidth =
            QFontMetrics(windowManagerTitleFont()).horizontalAdvance(sight.title);
        const int needed =
            titleWidth + static_cast<int>(titleBarHeightsBesideTheTitle * sight.titleBarHeight);
        qInfo("%s: frame %dx%d, title %d px wide, needs %d", qPrintable(sight.title),
              sight.frame.width(), sight.frame.height(), titleWidth, needed);
        QVERIFY2(sight.frame.width() >= needed, qPrintable(QString::number(sight.frame.width())));

        // Only a close button: the box asks for no minimise or maximise button or function, and,
        // being of a fixed size, cannot be maximised.
        qInfo("%s", qPrintable(sight.windowManagerSays));
        const QList<unsigned> motif =
            numbersOf(sight.windowManagerSays, QStringLiteral("_MOTIF_WM_HINTS"));
        QCOMPARE(motif.size(), 5);
        QCOMPARE(motif[0] & (motifFunctions | motifDecorations), motifFunctions | motifDecorations);
        QCOMPARE(motif[1] & (minimiseAndMaximise | closeFunction), closeFunction);
        QCOMPARE(motif[2] & minimiseAndMaximiseButtons, 0u);
        QVERIFY(sight.windowManagerSays.contains(
            QStringLiteral("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG")));
        const QString normalHints =
            sight.windowManagerSays.section(QStringLiteral("WM_NORMAL_HINTS"), 1);
        const QString minimum = normalHints.section(QStringLiteral("minimum size: "), 1)
                                    .section(QLatin1Char('\n'), 0, 0);
        const QString maximum = normalHints.section(QStringLiteral("maximum size: "), 1)
                                    .section(QLatin1Char('\n'), 0, 0);
        QVERIFY(!minimum.isEmpty());
        QCOMPARE(maximum, minimum);
        QVERIFY(!sight.windowManagerSays.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")));
        QVERIFY(sight.windowManagerSays.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));

        // The button is a plain OK, as on Windows.
        QVERIFY(!sight.buttonHasIcon);

        // A line breaks only where the screen could not hold it whole.
        qInfo("%d lines shown for %d", sight.shownLines, sight.textLines);
        if (sight.linesFitTheScreen) {
            QCOMPARE(sight.shownLines, sight.textLines);
        }

        if (which == QStringLiteral("error")) {
            QCOMPARE(sight.icon, QMessageBox::Critical);
            QVERIFY(sight.iconShown);
            return;
        }
        // Without an icon, text and button keep as much room to the left as to the right.
        const QRect drawn = ink::drawnOn(sight.client, sight.ground);
        const int left = drawn.left();
        const int right = sight.client.width() - 1 - drawn.right();
        qInfo("margins: %d px left, %d px right", left, right);
        QVERIFY(left > 0);
        QVERIFY2(qAbs(left - right) <= 2 * sight.client.devicePixelRatio(),
                 qPrintable(QStringLiteral("%1 px left, %2 px right").arg(left).arg(right)));
    }
};

QTEST_MAIN(MessageBoxLookTest)
#include "MessageBoxLookTest.moc"
