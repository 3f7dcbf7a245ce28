// Prints, in UTF-8, what the page is made of that comes from the shell and the game: with
// "characters", every character the page can show (the font subset holds these); with
// "manifest", the web app manifest, named as the window is.
#include "AboutText.h"
#include "Cp932.h"
#include "ErrorText.h"
#include "PageTexts.h"
#include "Texts.h"
#include "WindowTexts.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

std::string shownCharacters() {
    namespace shellTexts = shell::texts;
    namespace gameTexts = game::texts;
    std::string bytes;
    for (const std::string_view text :
         {gameTexts::hitPrefix, gameTexts::missPrefix, gameTexts::timePrefix,
          gameTexts::secondsUnit, gameTexts::idleLetter, gameTexts::summaryTitle,
          shellTexts::windowCaption, shellTexts::gameMenu, shellTexts::startItem,
          shellTexts::abortItem, shellTexts::exitItem, shellTexts::helpMenu,
          shellTexts::versionItem, shellTexts::drillEnded, shellTexts::startAgain}) {
        bytes += text;
    }
    bytes += shell::aboutText();
    bytes += shell::errorText(shellTexts::timerUnavailable);
    // The letters, the counts and any message of a failure are printable ASCII.
    for (char c = ' '; c <= '~'; ++c) {
        bytes += c;
    }
    return cp932::toUtf8(bytes);
}

// The manifest's strings need no escaping: the window caption holds no quote or backslash.
std::string manifest() {
    const std::string name = cp932::toUtf8(shell::texts::windowCaption);
    const std::string shortName = name.substr(0, name.find(' '));
    return "{\n"
           "  \"name\": \"" +
           name +
           "\",\n"
           "  \"short_name\": \"" +
           shortName +
           "\",\n"
           "  \"lang\": \"ja\",\n"
           "  \"dir\": \"ltr\",\n"
           "  \"start_url\": \"./\",\n"
           "  \"scope\": \"./\",\n"
           "  \"display\": \"standalone\",\n"
           "  \"background_color\": \"#f0f0f0\",\n"
           "  \"theme_color\": \"#f0f0f0\",\n"
           "  \"icons\": [\n"
           "    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n"
           "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"},\n"
           "    {\"src\": \"mojipon.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\"}\n"
           "  ]\n"
           "}\n";
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "characters") {
        std::cout << shownCharacters();
    } else if (what == "manifest") {
        std::cout << manifest();
    } else {
        std::cerr << "usage: page_texts characters|manifest\n";
        return 2;
    }
    return 0;
}
