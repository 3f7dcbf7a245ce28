#include "KeyRules.h"

#include <array>
#include <utility>

namespace web {
namespace {

// The keys whose character Windows sends the window, by their DOM names.
constexpr std::array<std::pair<std::string_view, char>, 4> controlCharacters{{
    {"Backspace", '\b'},
    {"Tab", '\t'},
    {"Enter", '\r'},
    {"Escape", '\x1b'},
}};

} // namespace

KeyDownOutcome keyDownOutcome(std::string_view key, bool control, bool mouseButtonHeld) {
    if (key == "Delete") {
        return {true, {}};
    }
    if (key == "Tab" && !mouseButtonHeld) {
        return {true, {}};
    }
    for (const auto& [name, character] : controlCharacters) {
        if (key == name) {
            return {true, std::string(1, character)};
        }
    }
    // Ctrl with a letter is its control character, 1 to 26, in either case.
    if (control && key.size() == 1) {
        const char letter = key.front();
        if (letter >= 'a' && letter <= 'z') {
            return {true, std::string(1, static_cast<char>(letter - 'a' + 1))};
        }
        if (letter >= 'A' && letter <= 'Z') {
            return {true, std::string(1, static_cast<char>(letter - 'A' + 1))};
        }
    }
    return {};
}

} // namespace web
