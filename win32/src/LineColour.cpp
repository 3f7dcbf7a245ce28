/*
 * Reads the high-contrast flag and the button-face colour afresh at each call, keeping no state
 * between calls.
 */
#include "LineColour.h"

#include "TextContrast.h"

namespace win32 {
namespace {

constexpr COLORREF designBlack = RGB(0, 0, 0);

shell::Rgb rgb(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

bool highContrastAskedFor() {
    HIGHCONTRASTW setting{};
    // The call needs cbSize filled in beforehand; if it fails, high contrast counts as off.
    setting.cbSize = sizeof setting;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace

COLORREF lineColour() {
    if (highContrastAskedFor() ||
        !shell::readableOn(rgb(designBlack), rgb(GetSysColor(COLOR_BTNFACE)))) {
        return GetSysColor(COLOR_BTNTEXT);
    }
    return designBlack;
}

} // namespace win32
