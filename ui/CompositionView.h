#pragma once

#include <QInputMethodEvent>
#include <QLabel>
#include <QTextLayout>
#include <QWidget>

namespace ui {

// What an input method is composing, drawn beside the letter as its own composition window would
// be at a caret: the pre-edit string in the formats the input method gives it (the underline of the
// text, the highlight of the segment being converted) and its cursor. Nothing in it is typed
// until the input method commits, so it touches nothing else in the window.
class CompositionView : public QWidget {
    Q_OBJECT

public:
    // Drawn beside the letter, on its parent.
    explicit CompositionView(QLabel* letter);

    // Shows the event's pre-edit string; an empty one (a commit or a cancel) hides the view.
    void showPreedit(const QInputMethodEvent& event);

    QString preedit() const { return layout_.text(); }
    QList<QTextLayout::FormatRange> formats() const { return layout_.formats(); }
    // -1 while the input method keeps its cursor hidden.
    int cursorPosition() const { return cursor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QLabel* letter_;
    QTextLayout layout_;
    int cursor_ = -1;
    qreal scroll_ = 0;
};

} // namespace ui
