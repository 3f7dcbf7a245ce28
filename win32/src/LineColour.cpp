/*
 * Chooses the text colour by measuring how far black stands out from the button face. System
 * colours are read on every call, so a changed scheme counts at the next drawing.
 */
#include "LineColour.h"

#include <algorithm>
#include <cmath>

namespace win32 {
namespace {

constexpr COLORREF designBlack = RGB(0, 0, 0);
// The contrast large text needs to be read by most people with low vision (WCAG's measure).
constexpr double legibleContrast = 3.0;

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1.
double linear(BYTE channel) {
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(COLORREF colour) {
    return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour)) +
           0.0722 * linear(GetBValue(colour));
}

// The order of the colours does not matter. Black on white gives 1.05 / 0.05 = 21; black on a face
// of luminance below 0.1 stays under 3.
double contrast(COLORREF one, COLORREF other) {
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool highContrastAskedFor() {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace

COLORREF lineColour() {
    if (highContrastAskedFor() ||
        contrast(designBlack, GetSysColor(COLOR_BTNFACE)) < legibleContrast) {
        return GetSysColor(COLOR_BTNTEXT);
    }
    return designBlack;
}

} // namespace win32
