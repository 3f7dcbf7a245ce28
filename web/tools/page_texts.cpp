// Prints, in UTF-8, what the page is made of that comes from the shell and the game: with
// "characters", every character the page can show (the font subset holds these); with
// "manifest", the web app manifest, named as the window is; with "page TEMPLATE", the page's
// HTML with the texts it shows before the module runs, or without it, and its element ids put in
// their places; with "ids", the script's module of those ids; with "opening", the script's module
// of what the window draws as it opens.
#include "Cp932.h"
#include "ElementIds.h"
#include "OpeningScript.h"
#include "Page.h"
#include "PageTexts.h"
#include "ShownTexts.h"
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
    std::string bytes = shell::everyShownText();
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

// Puts `html` in every `place` of the page; false where there is none.
bool fillPlaces(std::string& page, std::string_view place, std::string_view html) {
    std::size_t at = page.find(place);
    if (at == std::string::npos) {
        return false;
    }
    for (; at != std::string::npos; at = page.find(place, at + html.size())) {
        page.replace(at, place.size(), html);
    }
    return true;
}

constexpr std::string_view idPlace = "@id:";

// Fails, naming the place, where the template lacks one (the page would go without that text or
// element) or has a place for an id the list does not hold.
bool printPage(const char* templatePath) {
    std::ifstream file(templatePath, std::ios::binary);
    if (!file) {
        std::cerr << "page_texts: cannot read " << templatePath << "\n";
        return false;
    }
    std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    for (const auto& [place, text] : htmlTexts) {
        if (!fillPlaces(page, place, htmlEscaped(cp932::toUtf8(text)))) {
            std::cerr << "page_texts: " << templatePath << " has no " << place << "\n";
            return false;
        }
    }
    for (const auto& element : web::ids::all) {
        const std::string place = std::string(idPlace) + std::string(element.name) + "@";
        if (!fillPlaces(page, place, element.id)) {
            std::cerr << "page_texts: " << templatePath << " has no " << place << "\n";
            return false;
        }
    }
    if (const std::size_t at = page.find(idPlace); at != std::string::npos) {
        std::cerr << "page_texts: " << templatePath << " has a place for no listed id: "
                  << page.substr(at, page.find('@', at + 1) + 1 - at) << "\n";
        return false;
    }
    std::cout << page;
    return true;
}

std::string quoted(std::string_view id) {
    return "'" + std::string(id) + "'";
}

template <typename Elements> std::string idArray(const Elements& elements) {
    std::string array = "Object.freeze([";
    for (const auto& element : elements) {
        array += quoted(element.id) + (&element == &elements.back() ? "" : ", ");
    }
    return array + "])";
}

// The ids are plain names, which need no escaping in a string.
std::string idsModule() {
    std::string module =
        "// The page's element ids by name, made by page_texts from web/src/ElementIds.h.\n"
        "export const ids = Object.freeze({\n";
    for (const auto& element : web::ids::all) {
        module += "  " + std::string(element.name) + ": " + quoted(element.id) + ",\n";
    }
    module += "});\n";
    module += "// The lines and the items in the order the module numbers them.\n";
    module += "export const labelIds = " + idArray(web::ids::labels) + ";\n";
    module += "export const itemIds = " + idArray(web::ids::items) + ";\n";
    return module;
}

std::string openingModule() {
    web::OpeningScript opening;
    web::Page page(opening);
    page.open();
    return opening.module();
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "characters") {
        std::cout << shownCharacters();
    } else if (what == "manifest") {
        std::cout << manifest();
    } else if (what == "ids") {
        std::cout << idsModule();
    } else if (what == "opening") {
        std::cout << openingModule();
    } else if (what == "page" && argc > 2) {
        return printPage(argv[2]) ? 0 : 1;
    } else {
        std::cerr << "usage: page_texts characters|manifest|ids|opening|page TEMPLATE\n";
        return 2;
    }
    return 0;
}
