/*
 * Converts between code page 932 bytes and Unicode from one table of stored differences. On first
 * use these are summed into cells, which decoding indexes directly; encoding searches a sorted
 * inverse of the same cells, built on the first call of fromCodePoint. toUtf8 goes through
 * toCodePoints, and fromUtf16 joins surrogate pairs before handing each code point to
 * fromCodePoint. Both caches are function-local statics, so they are initialised once even with
 * several threads, and are only read afterwards.
 */
#include "Cp932.h"

#include "Cp932Table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace cp932 {
namespace {

constexpr char32_t replacement = 0xFFFD;

using Cells = std::vector<char16_t>;

// Every single byte's character, then each row's; summed from the stored differences once, at
// run time: a compiler that summed them itself would store the whole table again.
const Cells& cells() {
    static const Cells summed = [] {
        Cells sums(table::deltas.size());
        // Sums wrap at 16 bits, so a difference can also step down: 0x0041 + 0xFFFF gives 0x0040.
        std::partial_sum(
            table::deltas.begin(), table::deltas.end(), sums.begin(),
            [](char16_t sum, std::uint16_t delta) { return static_cast<char16_t>(sum + delta); });
        return sums;
    }();
    return summed;
}

constexpr std::size_t singleBytes = 256;

// Each byte's row in the table when it leads two, found once rather than at every character.
constexpr std::uint8_t noRow = 0xFF;
constexpr std::array<std::uint8_t, singleBytes> rows = [] {
    std::array<std::uint8_t, singleBytes> rowOf{};
    // Without the fill, bytes that lead no pair would point to row 0.
    rowOf.fill(noRow);
    for (std::size_t row = 0; row < table::leads.size(); ++row) {
        rowOf[table::leads[row]] = static_cast<std::uint8_t>(row);
    }
    return rowOf;
}();

char16_t pairOf(unsigned char lead, unsigned char trail) {
    const std::uint8_t row = rows[lead];
    if (row == noRow || trail < table::firstTrail ||
        trail - table::firstTrail >= table::rowLength) {
        return table::none;
    }
    // Rows follow the 256 single bytes, rowLength cells each, so row 2 starts at 256 + 2 *
    // rowLength.
    return cells()[singleBytes + std::size_t{row} * table::rowLength + (trail - table::firstTrail)];
}

using Encoding = std::pair<char16_t, std::uint16_t>;

// Encoding is the table's inverse, built once, less the duplicates Windows never encodes to,
// plus the look-alikes.
std::vector<Encoding> makeEncodings() {
    std::vector<Encoding> encodings;
    for (unsigned byte = 0; byte < singleBytes; ++byte) {
        if (cells()[byte] != table::none) {
            encodings.emplace_back(cells()[byte], byte);
        }
    }
    for (std::size_t row = 0; row < table::leads.size(); ++row) {
        for (unsigned cell = 0; cell < table::rowLength; ++cell) {
            const char16_t character = cells()[singleBytes + row * table::rowLength + cell];
            const auto code =
                static_cast<std::uint16_t>(table::leads[row] << 8 | (table::firstTrail + cell));
            if (character != table::none &&
                !std::binary_search(table::decodeOnly.begin(), table::decodeOnly.end(), code)) {
                encodings.emplace_back(character, code);
            }
        }
    }
    for (const auto& oneWay : table::encodeOnly) {
        encodings.emplace_back(oneWay.codePoint, oneWay.code);
    }
    // Orders by character, then code, so the search in fromCodePoint finds the lowest code of a
    // character that has several.
    std::sort(encodings.begin(), encodings.end());
    return encodings;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    constexpr unsigned char leads[] = {0, 0xC0, 0xE0, 0xF0};
    // U+3042 needs two trailing bytes: 0xE0 | 0x3, then 0x81 and 0x82, giving E3 81 82.
    const int trailing = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    text += static_cast<char>(leads[trailing] | codePoint >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | ((codePoint >> (6 * i)) & 0x3F));
    }
}

} // namespace

std::u32string toCodePoints(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        char16_t character = cells()[byte];
        std::size_t length = 1;
        // Only a byte that is no character alone is tried as a lead; as the last byte it has no
        // partner and becomes U+FFFD.
        if (character == table::none && at + 1 < bytes.size()) {
            character = pairOf(byte, static_cast<unsigned char>(bytes[at + 1]));
            length = 2;
        }
        if (character == table::none) {
            text += replacement;
            // Only the first byte is given up, so a stray lead does not swallow the character
            // after it.
            ++at;
        } else {
            text += character;
            at += length;
        }
    }
    return text;
}

std::string toUtf8(std::string_view bytes) {
    std::string text;
    // Two bytes of a pair become at most three; half-width katakana turn one byte into three, and
    // the string then grows.
    text.reserve(bytes.size() * 3 / 2);
    for (const char32_t codePoint : toCodePoints(bytes)) {
        appendUtf8(text, codePoint);
    }
    return text;
}

std::string fromCodePoint(char32_t codePoint) {
    static const std::vector<Encoding> encodings = makeEncodings();
    if (codePoint > 0xFFFF) {
        return "?";
    }
    const auto found = std::lower_bound(
        encodings.begin(), encodings.end(), codePoint,
        [](const Encoding& encoding, char32_t wanted) { return encoding.first < wanted; });
    if (found == encodings.end() || found->first != codePoint) {
        return "?";
    }
    // Codes below 0x100 are single bytes; others split into lead and trail, 0x82A0 into 0x82 and
    // 0xA0.
    if (found->second < 0x100) {
        return std::string(1, static_cast<char>(found->second));
    }
    return {static_cast<char>(found->second >> 8), static_cast<char>(found->second & 0xFF)};
}

std::string fromUtf16(std::u16string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t codePoint = text[at];
        if (codePoint >= 0xD800 && codePoint < 0xDC00 && at + 1 < text.size() &&
            text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; ++at skips the low half, so a
            // pair yields one "?", not two.
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (text[++at] - 0xDC00);
        }
        bytes += fromCodePoint(codePoint);
    }
    return bytes;
}

} // namespace cp932
