#pragma once

#include <QImage>
#include <QRect>

// What a person sees of dark text on a light ground, read from a rendered image in its own
// pixels: where the ink is and how thick its strokes are.
namespace ink {

// A pixel is ink when it is nearer black than white.
inline bool isInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The smallest rectangle holding every pixel of `area` (the whole image if empty) for which
// `marked` holds; empty when there is none.
template <typename Marked> QRect boundsOf(const QImage& image, Marked marked, QRect area = {}) {
    if (area.isNull()) {
        area = image.rect();
    }
    area &= image.rect();
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (marked(image.pixel(x, y))) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

// The ink's bounds.
inline QRect bounds(const QImage& image, QRect area = {}) {
    return boundsOf(image, isInk, area);
}

// The bounds of whatever is drawn on a plain ground: every pixel of another colour.
inline QRect drawnOn(const QImage& image, QRgb ground) {
    return boundsOf(image,
                    [ground](QRgb pixel) { return (pixel & 0xffffff) != (ground & 0xffffff); });
}

// The mean length of the horizontal runs of ink: the width of an upright stroke.
inline double strokeWidth(const QImage& image) {
    int inkPixels = 0;
    int runs = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool inRun = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool here = isInk(image.pixel(x, y));
            inkPixels += here ? 1 : 0;
            runs += here && !inRun ? 1 : 0;
            inRun = here;
        }
    }
    return runs == 0 ? 0.0 : static_cast<double>(inkPixels) / runs;
}

} // namespace ink
