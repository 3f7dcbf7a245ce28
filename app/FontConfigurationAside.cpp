/*
 * Runs FcInit on a thread that the returned handle joins when it is destroyed.
 */
#include "FontConfigurationAside.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace app {

std::jthread loadFontConfigurationAside() {
    try {
        return std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace app
