#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// Code page 932 bytes to and from Qt's strings; Qt's own converter maps some characters
// differently from Windows, so both directions go through the shared table.
namespace cp932 {

QString toQString(std::string_view bytes);

// Each character becomes its one or two bytes, in order; one with no form becomes "?".
std::string fromQString(QStringView text);

} // namespace cp932
