#include "QtCp932.h"

#include "Cp932.h"

namespace cp932 {

QString toQString(std::string_view bytes) {
    const std::string utf8 = toUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQString(QStringView text) {
    return fromUtf16(std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())));
}

} // namespace cp932
