#pragma once

#include <QFont>

namespace ui {

// The window names the faces of a Japanese Windows desktop. Where the named face is missing,
// `font` comes back with the first installed Japanese face from Debian's packages in its place,
// so that no text draws as boxes. Choosing the face once spares the font matcher a search of the
// system's fallbacks for every script of every label at paint time, which cost the first frame
// several milliseconds.
QFont withInstalledFace(QFont font);

} // namespace ui
