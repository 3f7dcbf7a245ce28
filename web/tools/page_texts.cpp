// Prints, in UTF-8, what the page is made of that comes from the shell and the game: with
// "characters", every character the page can show (the font subset holds these); with
// "manifest", the web app manifest, named as the window is; with "page TEMPLATE", the page's
// HTML with the texts it shows before the module runs, or without it, put in their places.
#include "AboutText.h"
#include "Cp932.h"
#include "ErrorText.h"
#include "PageTexts.h"
#include "Texts.h"
#include "WindowTexts.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The texts the page's HTML holds itself, each with its place in the template.
constexpr std::pair<std::string_view, std::string_view> htmlTexts[] = {
    {"@CANNOT_START@", shell::texts::pageCannotStart},
    {"@CANNOT_START_REASON@", shell::texts::pageCannotStartReason},
    {"@NEEDS_SCRIPTS@", shell::texts::pageNeedsScripts},
};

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
    for (const auto& [place, text] : htmlTexts) {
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

std::string htmlEscaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Fails, naming the place, where the template lacks one: the page would go without that text.
bool printPage(const char* templatePath) {
    std::ifstream file(templatePath, std::ios::binary);
    if (!file) {
        std::cerr << "page_texts: cannot read " << templatePath << "\n";
        return false;
    }
    std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    for (const auto& [place, text] : htmlTexts) {
        const std::string html = htmlEscaped(cp932::toUtf8(text));
        std::size_t at = page.find(place);
        if (at == std::string::npos) {
            std::cerr << "page_texts: " << templatePath << " has no " << place << "\n";
            return false;
        }
        for (; at != std::string::npos; at = page.find(place, at + html.size())) {
            page.replace(at, place.size(), html);
        }
    }
    std::cout << page;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "characters") {
        std::cout << shownCharacters();
    } else if (what == "manifest") {
        std::cout << manifest();
    } else if (what == "page" && argc > 2) {
        return printPage(argv[2]) ? 0 : 1;
    } else {
        std::cerr << "usage: page_texts characters|manifest|page TEMPLATE\n";
        return 2;
    }
    return 0;
}
