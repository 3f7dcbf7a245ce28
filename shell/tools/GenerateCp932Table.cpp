// Writes Cp932Table.h, the converter's data, from glibc's iconv "CP932", which decodes as
// Windows does and knows the look-alikes Windows encodes characters missing from the code page as.
// The table is committed so that the cross and browser builds need no host tool; a test runs this
// again and compares.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Owns one conversion descriptor for one direction, opened in the constructor and closed in the
// destructor. Copying is deleted because two owners would close the same descriptor twice.
class Iconv {
public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        // iconv_open reports failure as the value -1 cast to its handle type, not as null. Ending
        // here means that no part of the table has been printed yet.
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            std::perror("iconv_open");
            std::exit(1);
        }
    }
    ~Iconv() { iconv_close(handle_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // The whole of `in` converted, or nothing when any of it fails.
    std::optional<std::string> operator()(std::string in) {
        // Returns the descriptor to its initial state, so that a conversion that failed before
        // cannot influence this one.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        // Room for one character is all main needs: four bytes of UTF-32 or two of CP932. A longer
        // result would not fit, and the call would return nothing.
        std::array<char, 16> out{};
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        // A result of -1 covers invalid input, input that ends in the middle of a character and a
        // full buffer. Any other result counts inexact conversions and is accepted.
        if (iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0) {
            return std::nullopt;
        }
        return std::string(out.data(), out.size() - outLeft);
    }

private:
    iconv_t handle_;
};

// The bytes of a code in text order, lead byte first: 0x41 gives the single byte 41, 0x835C gives
// 83 5C.
std::string codeBytes(unsigned code) {
    return code < 0x100 ? std::string(1, static_cast<char>(code))
                        : std::string{static_cast<char>(code >> 8), static_cast<char>(code)};
}

// Least significant byte first, to match the "UTF-32LE" the encoder was opened with: U+30BD gives
// BD 30 00 00.
std::string utf32(char32_t codePoint) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>((codePoint >> shift) & 0xFF);
    }
    return bytes;
}

// The gap between the two ranges, 0xA0 to 0xDF, is left to single bytes, among them the half-width
// katakana.
bool isLead(unsigned byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

constexpr unsigned firstTrail = 0x40;
// Both ends count: 0xFC - 0x40 + 1 = 189 cells in a row. Trail bytes that form no character keep
// their cell, so a cell's place follows from its trail byte alone.
constexpr unsigned trailCount = 0xFC - firstTrail + 1;
// U+FFFF is a Unicode noncharacter, so it can mark an empty cell without being mistaken for a
// character.
constexpr char16_t none = 0xFFFF;

} // namespace

int main() {
    Iconv decoder("UTF-32LE", "CP932");
    Iconv encoder("CP932", "UTF-32LE");
    // Gives none unless the bytes form exactly one character, which is four bytes of UTF-32. The
    // two low bytes are then joined: BD 30 becomes 0x30BD.
    auto decode = [&](unsigned code) -> char16_t {
        const auto text = decoder(codeBytes(code));
        if (!text || text->size() != 4) {
            return none;
        }
        const auto* units = reinterpret_cast<const unsigned char*>(text->data());
        return static_cast<char16_t>(units[0] | units[1] << 8);
    };
    // Byte 0x80 is U+0080 both ways to Windows and to browsers; glibc knows neither.
    constexpr unsigned c1Byte = 0x80;
    // The reverse of decode, with the code's bytes folded lead first: 83 5C becomes 0x835C, while
    // a single byte stays below 0x100. Empty results and those over two bytes count as not
    // encodable.
    auto encode = [&](char32_t codePoint) -> std::optional<unsigned> {
        if (codePoint == c1Byte) {
            return c1Byte;
        }
        const auto bytes = encoder(utf32(codePoint));
        if (!bytes || bytes->empty() || bytes->size() > 2) {
            return std::nullopt;
        }
        unsigned code = 0;
        for (const unsigned char byte : *bytes) {
            code = code << 8 | byte;
        }
        return code;
    };

    std::array<char16_t, 256> single{};
    // Ordered by code, so the walk below fills decodeOnly in ascending order, as the generated
    // header states.
    std::map<unsigned, char16_t> decoded;
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        single[byte] = isLead(byte) ? none : byte == c1Byte ? char16_t{c1Byte} : decode(byte);
        if (single[byte] != none) {
            decoded[byte] = single[byte];
        }
    }
    std::vector<std::pair<unsigned, std::vector<char16_t>>> rows;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLead(lead)) {
            continue;
        }
        std::vector<char16_t> cells(trailCount, none);
        bool any = false;
        for (unsigned trail = firstTrail; trail < firstTrail + trailCount; ++trail) {
            const unsigned code = lead << 8 | trail;
            cells[trail - firstTrail] = decode(code);
            if (cells[trail - firstTrail] != none) {
                any = true;
                decoded[code] = cells[trail - firstTrail];
            }
        }
        // A lead byte without a single character gets no row, so a row is found by its lead's
        // position in the printed leads, not by the lead's value.
        if (any) {
            rows.emplace_back(lead, cells);
        }
    }

    // Codes whose character encodes to another code (duplicates in the NEC and IBM rows), and
    // characters no code decodes to that still encode (the look-alikes).
    std::vector<unsigned> decodeOnly;
    std::vector<char16_t> reached(0x10000, 0);
    for (const auto& [code, character] : decoded) {
        reached[character] = 1;
        // An empty result also differs from the code, so a character that does not encode at all
        // puts its code in this list too.
        if (encode(character) != code) {
            decodeOnly.push_back(code);
        }
    }
    std::vector<std::pair<char32_t, unsigned>> encodeOnly;
    for (char32_t codePoint = 0; codePoint < 0x10000; ++codePoint) {
        // Surrogates are halves of UTF-16 pairs, not characters, and have no place in UTF-32.
        if (codePoint >= 0xD800 && codePoint < 0xE000) {
            continue;
        }
        if (const auto code = encode(codePoint); code && !reached[codePoint]) {
            encodeOnly.emplace_back(codePoint, *code);
        }
    }
    // Beyond the first plane glibc encodes nothing; checked rather than assumed.
    for (char32_t codePoint = 0x10000; codePoint < 0x110000; ++codePoint) {
        // This check comes before the first printf to standard output, so a run that fails here
        // prints no partial header.
        if (encode(codePoint)) {
            std::fprintf(stderr, "U+%X encodes: the table has no room for it\n",
                         static_cast<unsigned>(codePoint));
            return 1;
        }
    }

    // Neighbouring cells hold neighbouring characters far more often than not, so their
    // differences compress to a fraction of the characters themselves.
    std::vector<char16_t> cells(single.begin(), single.end());
    for (const auto& row : rows) {
        cells.insert(cells.end(), row.second.begin(), row.second.end());
    }
    std::vector<std::uint16_t> deltas;
    // Starting from 0, a running sum of the deltas restores the cells. It wraps: after an empty
    // cell, 0xFFFF, the letter 0x0041 is stored as 0x0042, and 0xFFFF + 0x0042 is 0x0041 again
    // modulo 2^16.
    char16_t previous = 0;
    for (const char16_t cell : cells) {
        deltas.push_back(static_cast<std::uint16_t>(cell - previous));
        previous = cell;
    }

    std::printf(
        "// Generated by tools/GenerateCp932Table.cpp from glibc's iconv \"CP932\"; do not "
        "edit.\n// clang-format off\n#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
        "namespace cp932::table {\n\n"
        "inline constexpr char16_t none = 0x%04X;\n"
        "inline constexpr unsigned firstTrail = 0x%02X;\n"
        "inline constexpr unsigned rowLength = %u;\n\n"
        "// A character no code decodes to, and the code it encodes to.\n"
        "struct OneWay {\n    char16_t codePoint;\n    std::uint16_t code;\n};\n\n",
        static_cast<unsigned>(none), firstTrail, trailCount);
    std::printf("// Lead bytes with at least one character, in order.\n"
                "inline constexpr std::array<std::uint8_t, %zu> leads{\n",
                rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Eight values to a line; the second test also ends the last line when it is shorter.
        std::printf("%s0x%02X,%s", i % 8 == 0 ? "    " : " ", rows[i].first,
                    i % 8 == 7 || i + 1 == rows.size() ? "\n" : "");
    }
    std::printf("};\n\n// The character of every single byte (none where it leads two or means "
                "nothing), then\n// of each lead's row by trail byte from firstTrail, each as its "
                "difference from the one\n// before, modulo 2^16.\n"
                "inline constexpr std::array<std::uint16_t, %zu> deltas{\n",
                deltas.size());
    for (std::size_t i = 0; i < deltas.size(); ++i) {
        std::printf("%s0x%04X,%s", i % 8 == 0 ? "    " : " ", static_cast<unsigned>(deltas[i]),
                    i % 8 == 7 || i + 1 == deltas.size() ? "\n" : "");
    }
    std::printf("};\n\n// Codes that decode to a character encoded by another code, in order.\n"
                "inline constexpr std::array<std::uint16_t, %zu> decodeOnly{\n",
                decodeOnly.size());
    for (std::size_t i = 0; i < decodeOnly.size(); ++i) {
        std::printf("%s0x%04X,%s", i % 8 == 0 ? "    " : " ", decodeOnly[i],
                    i % 8 == 7 || i + 1 == decodeOnly.size() ? "\n" : "");
    }
    std::printf("};\n\n// In code point order.\n"
                "inline constexpr std::array<OneWay, %zu> encodeOnly{{\n",
                encodeOnly.size());
    for (const auto& [codePoint, code] : encodeOnly) {
        std::printf("    {0x%04X, 0x%04X},\n", static_cast<unsigned>(codePoint), code);
    }
    std::printf("}};\n\n} // namespace cp932::table\n");
}
