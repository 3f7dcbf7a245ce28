// The composition an input method sends to the window, as the player sees it: drawn at the letter
// in the input method's formats with its cursor, following every change, gone on commit or
// cancel, and never judged or shown in the lines.
#include "CompositionView.h"
#include "TForm1.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTest>
#include <QTextCharFormat>

#include <set>

namespace {

using Attributes = QList<QInputMethodEvent::Attribute>;

// Start and length count UTF-16 units of the preedit. The format is wrapped as a QTextFormat
// because that is the type Qt defines for the value of a TextFormat attribute.
QInputMethodEvent::Attribute textFormat(int start, int length, const QTextCharFormat& format) {
    return {QInputMethodEvent::TextFormat, start, length, QVariant(QTextFormat(format))};
}

// For a Cursor attribute Qt reads the length as visibility: 0 hides the cursor, another value
// shows it.
QInputMethodEvent::Attribute cursorAt(int position, bool visible = true) {
    return {QInputMethodEvent::Cursor, position, visible ? 1 : 0};
}

QTextCharFormat underlined() {
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    return format;
}

// The segment being converted, as an input method marks it: in colours of its own.
const QColor segmentColour(0, 0, 200);

QTextCharFormat highlighted() {
    QTextCharFormat format;
    format.setBackground(segmentColour);
    format.setForeground(Qt::white);
    return format;
}

// Columns of the view in which two pictures of it differ.
std::set<int> columnsThatDiffer(const QImage& one, const QImage& other) {
    // Both pictures must be the same size, since the loops run over the first one's pixels. The
    // set is ordered, so begin() gives the leftmost column.
    std::set<int> columns;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                columns.insert(x);
            }
        }
    }
    return columns;
}

} // namespace

// Each test gets its own window from init(), with a game running and A as the letter to type.
// Input method events go straight to that window, and the result is read back from the view, the
// labels and the game's counts.
class CompositionViewTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    ui::CompositionView* view() { return form->findChild<ui::CompositionView*>("Composition"); }
    QLabel* label(const char* name) { return form->findChild<QLabel*>(QString::fromLatin1(name)); }

    // sendEvent delivers before it returns, so the view can be checked straight after. Each call
    // states the whole preedit and its attributes anew.
    void compose(const QString& preedit, const Attributes& attributes) {
        QInputMethodEvent event(preedit, attributes);
        QCoreApplication::sendEvent(form.get(), &event);
    }
    // The event has an empty preedit, so it ends the composition; with an empty text as well it
    // stands for a cancel.
    void commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(form.get(), &event);
    }
    QImage picture() { return view()->grab().toImage(); }

    // What the window shows and tells a screen reader in its four lines.
    QStringList lines() {
        // Two strings for each label, its text and its accessible name, so a preedit leaking into
        // either one changes the list.
        QStringList shown;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
            shown << label(name)->text()
                  << QAccessible::queryAccessibleInterface(label(name))->text(QAccessible::Name);
        }
        return shown;
    }

private slots:
    void init() {
        form = std::make_unique<TForm1>(ui::ShellCommands{
            .exit = [] { QFAIL("Exit is not chosen in these tests"); },
            .about = [](game::GameWindow&) {},
        });
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // The command is queued, so events have to be processed before the game runs. The caption
        // is set only after that, because starting the game puts a letter of its own in Label1.
        form->findChild<QAction*>("K2")->trigger();
        QCoreApplication::processEvents();
        form->setCaption(game::Label::Label1, "A");
        QVERIFY(view() != nullptr);
    }
    void cleanup() { form.reset(); }

    void thePreeditIsShownAtTheLetterAndNothingIsJudged() {
        QVERIFY(!view()->isVisible());
        const QStringList before = lines();
        compose(QStringLiteral("かんじ"), {textFormat(0, 3, underlined()), cursorAt(3)});

        QVERIFY(view()->isVisible());
        QCOMPARE(view()->preedit(), QStringLiteral("かんじ"));
        QCOMPARE(view()->accessibleName(), QStringLiteral("かんじ"));
        QCOMPARE(lines(), before);
        QCOMPARE(form->typingGame().hits(), 0);
        QCOMPARE(form->typingGame().misses(), 0);

        // Inside the window, beside the letter and ending on its baseline, the whole text in
        // sight; the letter itself stays uncovered.
        const QRect letter = label("Label1")->geometry();
        const QRect shownAt = view()->geometry();
        QVERIFY(view()->parentWidget()->rect().contains(shownAt));
        // QRect::right() is the last column inside the rectangle, so + 1 means the view touches
        // the letter without overlapping it.
        QCOMPARE(shownAt.right() + 1, letter.left());
        QCOMPARE(shownAt.bottom(), letter.top() + label("Label1")->fontMetrics().ascent());
        QVERIFY(shownAt.width() >
                view()->fontMetrics().horizontalAdvance(QStringLiteral("かんじ")));
    }

    void theSegmentBeingConvertedIsDrawnInTheInputMethodsColours() {
        const QString preedit = QStringLiteral("かんじを");
        // The cursor is hidden so that its mark cannot disturb the pixel counts and comparisons
        // below.
        compose(preedit, {textFormat(0, 2, highlighted()), textFormat(2, 2, underlined()),
                          cursorAt(2, false)});
        QCOMPARE(view()->formats().size(), 2);
        QCOMPARE(view()->formats()[0].start, 0);
        QCOMPARE(view()->formats()[0].length, 2);
        QCOMPARE(view()->formats()[0].format.background().color(), segmentColour);
        QCOMPARE(view()->cursorPosition(), -1);

        const QImage image = picture();
        // Font metrics are compared with picture columns directly, which needs one picture pixel
        // for each logical pixel.
        const int segmentEnd = view()->fontMetrics().horizontalAdvance(preedit.left(2));
        int inSegment = 0;
        int elsewhere = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (QColor(image.pixel(x, y)) == segmentColour) {
                    ++(x <= segmentEnd + 2 ? inSegment : elsewhere);
                }
            }
        }
        // Asks for more than four pixels of the exact segment colour per column on average: a
        // segment 30 wide needs over 120. The white glyphs and their blended edges do not count.
        QVERIFY2(inSegment > segmentEnd * 4, "the first two characters sit on the segment colour");
        QCOMPARE(elsewhere, 0);

        // The underline of the rest is drawn, below the text and only under it.
        compose(preedit, {textFormat(0, 2, highlighted()), cursorAt(2, false)});
        // Only the underline format was left out of the second event, so the columns that differ
        // are the underline's.
        const std::set<int> underline = columnsThatDiffer(image, picture());
        QVERIFY(!underline.empty());
        QVERIFY(*underline.begin() >= segmentEnd);
    }

    void theCursorIsDrawnWhereTheInputMethodPutsIt() {
        const QString preedit = QStringLiteral("かんじ");
        compose(preedit, {cursorAt(1, false)});
        // The same text without its cursor is the reference: whatever differs from it is the
        // cursor.
        const QImage hidden = picture();
        compose(preedit, {cursorAt(1)});
        QCOMPARE(view()->cursorPosition(), 1);
        const std::set<int> afterOne = columnsThatDiffer(hidden, picture());
        compose(preedit, {cursorAt(2)});
        const std::set<int> afterTwo = columnsThatDiffer(hidden, picture());

        QCOMPARE(afterOne.size(), std::size_t{1});
        QCOMPARE(afterTwo.size(), std::size_t{1});
        // Position 1 lies before ん and position 2 after it, so the two marks are that character's
        // advance apart.
        const int step = *afterTwo.begin() - *afterOne.begin();
        QCOMPARE(step, view()->fontMetrics().horizontalAdvance(QStringLiteral("ん")));
    }

    void everyChangeOfThePreeditIsShown() {
        compose(QStringLiteral("k"), {cursorAt(1)});
        const int narrow = view()->width();
        compose(QStringLiteral("か"), {cursorAt(1)});
        QCOMPARE(view()->preedit(), QStringLiteral("か"));
        compose(QStringLiteral("かんじ"), {cursorAt(3)});
        QCOMPARE(view()->preedit(), QStringLiteral("かんじ"));
        QVERIFY(view()->width() > narrow);
        QCOMPARE(view()->accessibleName(), QStringLiteral("かんじ"));
        QVERIFY(view()->isVisible());
    }

    void aLongPreeditStaysInsideTheWindow() {
        const QString sentence =
            QStringLiteral("きょうはとてもいいてんきですね、さんぽにいきましょう");
        compose(sentence, {cursorAt(static_cast<int>(sentence.size()))});
        // The sentence needs more room than there is, so the view takes the whole space from the
        // window's left edge to the letter.
        QCOMPARE(view()->geometry().left(), 0);
        QCOMPARE(view()->geometry().right() + 1, label("Label1")->geometry().left());
        // Scrolled to keep the cursor at the end in sight: left unscrolled, it would be drawn
        // beyond the right edge and leave no mark.
        const int end = static_cast<int>(sentence.size());
        // The position is the end in both pictures and only the visibility changes; a different
        // scroll would shift the text and make many columns differ.
        compose(sentence, {cursorAt(end, false)});
        const QImage hidden = picture();
        compose(sentence, {cursorAt(end)});
        const std::set<int> cursor = columnsThatDiffer(hidden, picture());
        QCOMPARE(cursor.size(), std::size_t{1});
        QVERIFY(*cursor.begin() > view()->width() / 2);
    }

    void aCommitOrACancelHidesTheComposition_data() {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<int>("hits");
        QTest::addColumn<int>("misses");
        QTest::newRow("cancel") << QString() << 0 << 0;
        // None of the four bytes is a Latin letter, so each one is a miss.
        QTest::newRow("kanji, 8A BF 8E 9A") << QStringLiteral("漢字") << 0 << 4;
        // 83 misses and leaves A in place, then 41 is the letter A itself and hits. The hit comes
        // last, so no byte is judged against the letter that follows.
        QTest::newRow("katakana a, 83 41") << QStringLiteral("ア") << 1 << 1;
        // 82 misses; 61 is a lower-case a, which is judged as A and hits.
        QTest::newRow("full-width B, 82 61") << QStringLiteral("Ｂ") << 1 << 1;
    }
    void aCommitOrACancelHidesTheComposition() {
        QFETCH(QString, committed);
        QFETCH(int, hits);
        QFETCH(int, misses);
        compose(QStringLiteral("かんじ"), {textFormat(0, 3, underlined()), cursorAt(3)});
        QVERIFY(view()->isVisible());

        commit(committed);
        QVERIFY(!view()->isVisible());
        QCOMPARE(view()->accessibleName(), QString());
        QCOMPARE(form->typingGame().hits(), hits);
        QCOMPARE(form->typingGame().misses(), misses);
    }
};

QTEST_MAIN(CompositionViewTest)
#include "CompositionViewTest.moc"
