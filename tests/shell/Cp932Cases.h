#pragma once

#include <string_view>

// What every front end must give for the characters people type, and show for the bytes the game
// holds. One list, run against the Qt, the Windows and the browser builds alike.
namespace cp932::cases {

struct Typed {
    std::string_view name;
    // UTF-16, as Qt, Windows and the browser hand a committed character over.
    std::u16string_view text;
    std::string_view bytes;
};

inline constexpr Typed typed[] = {
    {"Katakana", u"ア", "\x83\x41"},
    {"FullWidthLetter", u"Ｂ", "\x82\x61"},
    {"HalfWidthKatakana", u"ｱ", "\xB1"},
    {"FullWidthTilde", u"\uFF5E", "\x81\x60"},
    // What mozc commits for "~", "\" and "-".
    {"WaveDash", u"\u301C", "\x81\x60"},
    {"FullWidthYen", u"\uFFE5", "\x81\x8F"},
    {"ProlongedSoundMark", u"ー", "\x81\x5B"},
    {"FullWidthBackslash", u"\uFF3C", "\x81\x5F"},
    {"MinusSign", u"\u2212", "\x81\x7C"},
    {"CircledOne", u"①", "\x87\x40"},
    // Look-alikes Windows encodes characters missing from the code page as.
    {"Yen", u"\u00A5", "\x5C"},
    {"Overline", u"\u203E", "\x7E"},
    {"EmDash", u"\u2014", "\x81\x5C"},
    {"DoubleVerticalLine", u"\u2016", "\x81\x61"},
    {"Cent", u"\u00A2", "\x81\x91"},
    {"Not", u"\u00AC", "\x81\xCA"},
    // In the code page: the hyphen and the horizontal bar.
    {"Hyphen", u"\u2010", "\x81\x5D"},
    {"HorizontalBar", u"\u2015", "\x81\x5C"},
    // Decoded from both an NEC and an IBM row; encoded as Windows does.
    {"IbmKanji", u"髙", "\xFB\xFC"},
    {"SmallRomanOne", u"\u2170", "\xFA\x40"},
    {"RomanOne", u"\u2160", "\x87\x54"},
    {"Because", u"\u2235", "\x81\xE6"},
    // One character, one "?": a person typed one thing.
    {"SurrogatePair", u"\U00020BB7", "?"},
    {"Emoji", u"\U0001F600", "?"},
    {"NoForm", u"é", "?"},
    {"Replacement", u"\uFFFD", "?"},
    {"LoneHighSurrogate", u"\xD800", "?"},
    {"LoneLowSurrogate", u"\xDC00", "?"},
    {"Ascii", u"a~\\", "a~\\"},
    {"Nul", std::u16string_view(u"\0", 1), std::string_view("\0", 1)},
    {"Delete", u"\x7F", "\x7F"},
    {"PrivateUse", u"\uE000", "\xF0\x40"},
    {"Control", u"\u0080", "\x80"},
};

struct Shown {
    std::string_view name;
    std::string_view bytes;
    std::u16string_view text;
};

inline constexpr Shown shown[] = {
    {"Caption", "\x90\xB3\x89\xF0\x90\x94\x81\x46\x31\x32", u"正解数：12"},
    {"FullWidthTilde", "\x81\x60", u"\uFF5E"},
    {"Backslash", "\x5C", u"\\"},
    {"Tilde", "\x7E", u"~"},
    {"FullWidthBackslash", "\x81\x5F", u"\uFF3C"},
    {"MinusSign", "\x81\x7C", u"\uFF0D"},
    {"CircledOne", "\x87\x40", u"①"},
    {"IbmKanji", "\xFB\xFC", u"髙"},
    {"NecSelectedIbmKanji", "\xEE\xE0", u"髙"},
    {"HalfWidthKatakana", "\xB1\xDF", u"ｱﾟ"},
    // Windows and browsers keep this C1 control, as glibc does not.
    {"ControlByte", "\x80", u"\u0080"},
    // A byte that starts no character is marked, and the rest still shows.
    {"InvalidByte",
     "A\xA0"
     "B",
     u"A\uFFFDB"},
    {"InvalidLeadByteFF",
     "\xFF"
     "A",
     u"\uFFFDA"},
    {"UnassignedPair", "\x85\x40", u"\uFFFD@"},
    // The user-defined rows are Unicode's private use area, as Windows and browsers decode them.
    {"UserDefinedRow", "\xF0\x40", u"\uE000"},
    {"LoneLeadAtEnd", "A\x82", u"A\uFFFD"},
    {"LeadWithoutTrail", "\x82\x20", u"\uFFFD "},
};

} // namespace cp932::cases
