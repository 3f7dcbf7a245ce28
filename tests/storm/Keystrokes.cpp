/*
 * Builds keystrokes, fixed or dealt at random, and sends them to a window as Qt key events. A
 * keystroke carries the text Qt will report together with the bytes expected of it, so both have
 * to be filled in consistently. press, release and click all go through send, which adjusts the
 * modifiers for each half of the stroke. The random keys draw on a generator and a text source
 * held by reference, so both must outlive RandomKeys.
 */
#include "Keystrokes.h"

#include <QTest>

namespace {

Keystroke typing(int code, Qt::KeyboardModifiers modifiers, char byte) {
    return {
        code, modifiers, {QString(QChar(static_cast<char16_t>(byte))), std::string(1, byte)}, true};
}

// The key carries no text and its expected bytes are empty, yet it still counts as reaching the
// game.
Keystroke silent(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {code, modifiers, {}, true};
}

// Modifiers are the state before the event, as X reports them: a modifier key's press comes
// without its own modifier and its release with it. Qt's event turns that round.
Qt::KeyboardModifiers ownModifier(int code) {
    switch (code) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

void send(QWindow* window, QEvent::Type type, const Keystroke& key, bool autoRepeat) {
    const Qt::KeyboardModifiers modifiers = type == QEvent::KeyPress
                                                ? key.modifiers & ~ownModifier(key.code)
                                                : key.modifiers | ownModifier(key.code);
    // The count is at least one, even for a key without text such as an arrow.
    qt_handleKeyEvent(window, type, key.code, modifiers, key.typed.text, autoRepeat,
                      static_cast<ushort>(std::max<qsizetype>(1, key.typed.text.size())));
}

} // namespace

// Both ends are included, so an index into an array takes size - 1 as its upper end.
int RandomKeys::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

Keystroke RandomKeys::character() {
    TypedText typed;
    // Mostly one character; a dead key or a compose sequence may hand over a few at once.
    texts_.appendCharacter(typed);
    // One time in ten, one to three more are added, so a stroke holds at most four.
    for (int more = between(0, 9) == 0 ? between(1, 3) : 0; more > 0; --more) {
        texts_.appendCharacter(typed);
    }
    int code = 0; // a character with no key of its own in the toolkit
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // size() counts UTF-16 units, so an emoji fails this test, and the 0x80 limit drops letters
    // such as é; both keep code 0. For 'c' the offset is 0x43 - 0x41 = 2, which gives Key_C.
    if (typed.text.size() == 1 && typed.text[0].isLetter() && typed.text[0].unicode() < 0x80) {
        code = Qt::Key_A + (typed.text[0].toUpper().unicode() - u'A');
        modifiers = typed.text[0].isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    } else if (typed.text.size() == 1 && typed.text[0].isDigit() &&
               typed.text[0].unicode() < 0x80 && between(0, 1) == 0) {
        code = Qt::Key_0 + (typed.text[0].unicode() - u'0');
        modifiers = Qt::KeypadModifier;
    }
    return {code, modifiers, typed, true};
}

Keystroke RandomKeys::any() {
    const int letter = between(0, 25);
    // Twelve of the twenty draws pick a special key; the other eight fall through to character().
    switch (between(0, 19)) {
    case 0:
        // Ctrl turns a letter into its control byte: letter 2 is Ctrl+C, byte 0x03.
        return typing(Qt::Key_A + letter, Qt::ControlModifier, static_cast<char>(1 + letter));
    case 1:
        // The text is filled in but the bytes stay empty, because the window keeps this key.
        return {Qt::Key_A + letter,
                Qt::AltModifier,
                {QString(QChar(static_cast<char16_t>(u'a' + letter))), {}},
                false};
    case 2:
        return {Qt::Key_Tab, Qt::NoModifier, {QStringLiteral("\t"), {}}, false};
    case 3:
        return {Qt::Key_Backtab, Qt::ShiftModifier, {}, false};
    case 4:
        return {Qt::Key_Delete, Qt::NoModifier, {QStringLiteral("\x7f"), {}}, false};
    case 5:
        return typing(Qt::Key_Return, Qt::NoModifier, '\r');
    case 6:
        return typing(Qt::Key_Enter, Qt::KeypadModifier, '\r');
    case 7:
        return typing(Qt::Key_Escape, Qt::NoModifier, '\x1b');
    case 8:
        return typing(Qt::Key_Backspace, Qt::NoModifier, '\b');
    case 9:
        return typing(Qt::Key_Space, Qt::NoModifier, ' ');
    case 10: {
        static constexpr int noText[] = {
            Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,    Qt::Key_Home,
            Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert,  Qt::Key_F1,
            Qt::Key_F5,   Qt::Key_F12,    Qt::Key_Shift,    Qt::Key_Control, Qt::Key_CapsLock};
        return silent(noText[between(0, std::size(noText) - 1)]);
    }
    case 11:
        return silent(Qt::Key_F10, Qt::ShiftModifier);
    default:
        return character();
    }
}

Keystroke RandomKeys::menuNavigation() {
    static constexpr int moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up};
    return silent(moves[between(0, std::size(moves) - 1)]);
}

void press(QWindow* window, const Keystroke& key, bool autoRepeat) {
    send(window, QEvent::KeyPress, key, autoRepeat);
}

void release(QWindow* window, const Keystroke& key, bool autoRepeat) {
    send(window, QEvent::KeyRelease, key, autoRepeat);
}

void click(QWindow* window, const Keystroke& key) {
    press(window, key);
    release(window, key);
}

Keystroke f10() {
    // Not built with silent(), which would mark the key as reaching the game.
    return {Qt::Key_F10, Qt::NoModifier, {}, false};
}

Keystroke alt() {
    return {Qt::Key_Alt, Qt::NoModifier, {}, false};
}

Keystroke escape() {
    return typing(Qt::Key_Escape, Qt::NoModifier, '\x1b');
}
