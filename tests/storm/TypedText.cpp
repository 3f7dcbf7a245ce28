#include "TypedText.h"

#include "Cp932.h"

#include <QChar>

namespace {

// Code page 932 has no character beyond the Basic Multilingual Plane, and an unpaired surrogate
// is no character at all: each reaches an ANSI window as "?".
const std::string noForm = "?";

TypedText single(char16_t unit, std::string bytes) {
    return {QString(QChar(unit)), std::move(bytes)};
}

} // namespace

int RandomText::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

void RandomText::appendCharacter(TypedText& to) {
    const int kind = between(0, 99);
    if (kind < 25) {
        const char letter =
            static_cast<char>(between(0, 1) == 0 ? between('a', 'z') : between('A', 'Z'));
        to.append(single(static_cast<char16_t>(letter), std::string(1, letter)));
    } else if (kind < 40) {
        const char ascii = static_cast<char>(between(0, 0x7F));
        to.append(single(static_cast<char16_t>(ascii), std::string(1, ascii)));
    } else if (kind < 48) {
        // Half-width katakana U+FF61..U+FF9F are the single bytes A1..DF.
        const int offset = between(0, 0x3E);
        to.append(single(static_cast<char16_t>(0xFF61 + offset),
                         std::string(1, static_cast<char>(0xA1 + offset))));
    } else if (kind < 56) {
        // Hiragana U+3041..U+3093 are 82 9F..82 F1, in order.
        const int offset = between(0, 0x52);
        to.append(single(static_cast<char16_t>(0x3041 + offset),
                         {'\x82', static_cast<char>(0x9F + offset)}));
    } else if (kind < 80) {
        // Elsewhere in the plane the code page is irregular: ask the reference converter.
        static constexpr std::pair<char32_t, char32_t> ranges[] = {
            {0x0080, 0x00FF}, {0x0100, 0x33FF}, {0x4E00, 0x9FFF}, {0xA000, 0xD7FF},
            {0xE000, 0xF8FF}, {0xF900, 0xFEFF}, {0xFF00, 0xFFEF}, {0xFFF0, 0xFFFF}};
        const auto& [low, high] = ranges[between(0, std::size(ranges) - 1)];
        const auto codePoint =
            static_cast<char32_t>(between(static_cast<int>(low), static_cast<int>(high)));
        to.append(single(static_cast<char16_t>(codePoint), cp932::fromCodePoint(codePoint)));
    } else if (kind < 92) {
        const char32_t codePoint = between(0, 2) == 0
                                       ? static_cast<char32_t>(between(0x10000, 0x10FFFF))
                                       : static_cast<char32_t>(between(0x1F300, 0x1FAFF));
        const QChar pair[] = {QChar::highSurrogate(codePoint), QChar::lowSurrogate(codePoint)};
        to.append({QString(pair, 2), noForm});
    } else {
        // A lone low surrogate after a lone high one would make a pair; a second high one keeps
        // both unpaired.
        const TypedText low = single(static_cast<char16_t>(between(0xDC00, 0xDFFF)), noForm);
        const bool high = to.pairsWith(low) || between(0, 1) == 0;
        to.append(high ? single(static_cast<char16_t>(between(0xD800, 0xDBFF)), noForm) : low);
    }
}

TypedText RandomText::characters(int count) {
    TypedText text;
    for (int i = 0; i < count; ++i) {
        appendCharacter(text);
    }
    return text;
}

char upperCased(char byte) {
    return (byte >= 'a' && byte <= 'z') ? static_cast<char>(byte - 'a' + 'A') : byte;
}

bool isLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}
