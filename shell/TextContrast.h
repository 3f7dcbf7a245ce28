#pragma once

#include <algorithm>
#include <cmath>

// Whether text stands out from what it is drawn on, by WCAG's contrast ratio; toolkit-free, so that
// the rule is the same for every front end that asks it.
namespace shell {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// What normal text needs to be read by most people with low vision: the window's 12-pixel bold
// lines are not large text, for which 3 would do.
inline constexpr double normalTextContrast = 4.5;

inline double relativeLuminance(Rgb colour) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

// From 1 (the same colour) to 21 (black on white), whichever is the lighter.
inline double contrastRatio(Rgb one, Rgb other) {
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

inline bool readableOn(Rgb text, Rgb face) {
    return contrastRatio(text, face) >= normalTextContrast;
}

} // namespace shell
