/*
 * Decodes by way of UTF-32 and encodes straight from UTF-16, leaving the mapping to the shared
 * table.
 */
#include "QtCp932.h"

#include "Cp932.h"

namespace cp932 {

QString toQString(std::string_view bytes) {
    const std::u32string codePoints = toCodePoints(bytes);
    // Passing the size keeps text after an embedded NUL.
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

std::string fromQString(QStringView text) {
    return fromUtf16(std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())));
}

} // namespace cp932
