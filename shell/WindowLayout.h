#pragma once

#include <array>

// The window's design, in pixels at 96 pixels per inch; every front end lays its window out from
// these values and scales them with the screen's density.
namespace shell::layout {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// The outer frame a Windows desktop draws around the client area.
inline constexpr int frameWidth = 244;
inline constexpr int frameHeight = 128;
// What that frame adds: its borders and its caption bar.
inline constexpr int frameBorderWidth = 8;
inline constexpr int frameBorderHeight = 27;
// The window inside the frame, its menu bar included, where a front end draws no frame of its own.
inline constexpr int clientWidth = frameWidth - frameBorderWidth;
inline constexpr int clientHeight = frameHeight - frameBorderHeight;

// Character heights: the window's face for the three lines, the letter's own face.
inline constexpr int windowFontHeight = 12;
inline constexpr int letterFontHeight = 64;

// Label1 to Label4, relative to the client area; the design sizes hold until a caption changes.
inline constexpr std::array<Rect, 4> labels{{
    {152, 0, 66, 64},
    {6, 7, 47, 12},
    {6, 23, 81, 12},
    {6, 38, 68, 12},
}};

} // namespace shell::layout
