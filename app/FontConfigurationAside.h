#pragma once

#include <thread>

namespace app {

// Starts loading fontconfig's configuration and font caches on a thread of its own, so that it
// happens while the toolkit starts instead of after, when the window's first face waits for it.
// The thread is to be joined before anything asks the toolkit for a font: fontconfig would
// otherwise load the configuration a second time instead of waiting for this one. No thread, if
// none can be started: the toolkit then loads the configuration itself, as it always can.
std::jthread loadFontConfigurationAside();

} // namespace app
