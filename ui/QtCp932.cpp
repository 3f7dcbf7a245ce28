#include "QtCp932.h"

#include "Cp932.h"

#include <QList>

namespace cp932 {

QString toQString(std::string_view bytes) {
    const std::string utf8 = toUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQString(QStringView text) {
    std::string bytes;
    // toUcs4 turns an unpaired surrogate into U+FFFD, which has no form and so becomes "?".
    for (const char32_t codePoint : text.toUcs4()) {
        bytes += fromCodePoint(codePoint);
    }
    return bytes;
}

} // namespace cp932
