#include "CompositionView.h"

#include <QLabel>
#include <QPainter>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr int margin = 2;
constexpr int cursorWidth = 1;

} // namespace

CompositionView::CompositionView(QLabel* letter)
    : QWidget(letter->parentWidget()), letter_(letter) {
    setObjectName(QStringLiteral("Composition"));
    // Clicks and the keyboard stay the window's: the composition is only shown.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
    hide();
}

void CompositionView::showPreedit(const QInputMethodEvent& event) {
    const QString text = event.preeditString();
    QList<QTextLayout::FormatRange> ranges;
    cursor_ = -1;
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid()) {
                ranges.append({attribute.start, attribute.length, format});
            }
        } else if (attribute.type == QInputMethodEvent::Cursor && attribute.length != 0) {
            cursor_ = std::clamp(attribute.start, 0, static_cast<int>(text.size()));
        }
    }
    layout_.clearLayout();
    layout_.setText(text);
    layout_.setFormats(ranges);
    layout_.setFont(font());
    // The same text a sighted player sees, for a screen reader; the labels keep their names.
    setAccessibleName(text);
    if (text.isEmpty()) {
        hide();
        return;
    }
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    line.setNumColumns(static_cast<int>(text.size()));
    layout_.endLayout();
    place();
    raise();
    show();
    update();
}

void CompositionView::place() {
    const QTextLine line = layout_.lineAt(0);
    const int width = std::min(letter_->x(), static_cast<int>(std::ceil(line.naturalTextWidth())) +
                                                 2 * margin + cursorWidth);
    const int height = static_cast<int>(std::ceil(line.height())) + 2 * margin;
    // Beside the letter, ending on its baseline: over it, it would hide the very strokes that
    // tell E from F. The letter's text is centred upright in its label.
    const QFontMetrics letterMetrics = letter_->fontMetrics();
    const QRect letter = letter_->geometry();
    const int baseline =
        letter.top() + (letter.height() - letterMetrics.height()) / 2 + letterMetrics.ascent();
    const int bottom = std::min(baseline, parentWidget()->height() - 1);
    setGeometry(letter.left() - width, bottom + 1 - height, width, height);
    // A text too long for the room is scrolled to keep the cursor in sight.
    const qreal visible = width - 2 * margin - cursorWidth;
    const int end = cursor_ >= 0 ? cursor_ : static_cast<int>(layout_.text().size());
    scroll_ = std::max<qreal>(0, line.cursorToX(end) - visible);
}

void CompositionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    painter.setPen(palette().color(foregroundRole()));
    const QPointF origin(margin - scroll_, margin);
    layout_.draw(&painter, origin);
    if (cursor_ >= 0) {
        layout_.drawCursor(&painter, origin, cursor_, cursorWidth);
    }
}

} // namespace ui
