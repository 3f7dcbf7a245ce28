#pragma once

#include <QString>

#include <random>
#include <string>

// A string as an input method or a keyboard hands it over, with the code page 932 bytes the drill
// must judge for it. The bytes are worked out apart from the window: from the code page's regular
// rows where it has them, otherwise from the program's converter one code point at a time.
struct TypedText {
    QString text;
    std::string bytes;

    void append(const TypedText& more) {
        text += more.text;
        bytes += more.bytes;
    }

    // Whether `next` would begin with a low surrogate that pairs with a high one this ends with,
    // making one character of the two halves and leaving the bytes no longer the sum of both.
    bool pairsWith(const TypedText& next) const {
        return !text.isEmpty() && text.back().isHighSurrogate() && !next.text.isEmpty() &&
               next.text.front().isLowSurrogate();
    }
};

// Deals random code units of every kind the drill may be sent: ASCII with its control
// characters, half-width katakana, hiragana, characters with and without a double-byte form,
// private use, emoji and other characters beyond the Basic Multilingual Plane, and unpaired
// surrogates.
class RandomText {
public:
    explicit RandomText(std::mt19937& random) : random_(random) {}

    // One character of a random kind, appended so that it cannot pair with what precedes it.
    void appendCharacter(TypedText& to);
    TypedText characters(int count);

private:
    int between(int low, int high);

    std::mt19937& random_;
};

// The bytes a byte is judged as once upper-cased: only a to z have a capital in the code page.
char upperCased(char byte);

// Whether the byte is a Latin letter, the only bytes that can match a letter on show.
bool isLetter(char byte);
