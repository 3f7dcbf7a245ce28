#pragma once

namespace ui {

// The window names the faces of a Japanese Windows desktop; where they are missing, Japanese
// faces from Debian's packages stand in, so that no text draws as boxes.
void registerFontSubstitutes();

} // namespace ui
