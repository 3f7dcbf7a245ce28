/*
 * Writes the source of a JavaScript module from the drawing calls it receives. Each one is
 * appended to calls_ as an array line, in the order made, and module() wraps the lines in a frozen
 * array. The method names and argument order must match what the live document view calls on
 * Module.view. Requests that cannot be replayed as drawing throw instead.
 */
#include "OpeningScript.h"

#include "Cp932.h"

#include <cstdio>
#include <stdexcept>

namespace web {
namespace {

// A JavaScript string literal of a code page 932 text.
std::string quoted(std::string_view text) {
    std::string literal = "\"";
    // Decoding comes before escaping because a code page 932 trail byte can equal a backslash: 表
    // is 0x95 0x5C, and escaping its raw bytes would split the character.
    for (const char c : cp932::toUtf8(text)) {
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            literal += escaped;
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

// The ids are plain ASCII names.
std::string quotedId(std::string_view id) {
    return "\"" + std::string(id) + "\"";
}

// The argument continues the sentence, as in "the window's opening starts a countdown".
[[noreturn]] void cannotRecord(std::string_view what) {
    throw std::logic_error("the window's opening " + std::string(what) +
                           ", which the page cannot draw before its module runs");
}

} // namespace

std::string OpeningScript::module() const {
    return "// The calls the module makes of the page's view as the window opens, recorded by\n"
           "// page_texts from the drill itself.\n"
           "export const opening = Object.freeze([\n" +
           calls_ + "]);\n";
}

void OpeningScript::call(std::string_view method, std::string_view arguments) {
    // The arguments must already be JavaScript source. sizeWindow(300, 200) adds the line
    // ["sizeWindow", 300, 200], whose trailing comma an array literal allows.
    calls_ += "  [\"" + std::string(method) + "\", " + std::string(arguments) + "],\n";
}

void OpeningScript::drawCaption(game::Label label, std::string_view text) {
    call("showCaption", std::to_string(static_cast<int>(label)) + ", " + quoted(text));
}

void OpeningScript::drawItem(game::MenuItem item, bool shown) {
    // Written as a boolean, the type the script also gets from the running module.
    call("showItem", std::to_string(static_cast<int>(item)) + (shown ? ", true" : ", false"));
}

void OpeningScript::runCountdown(int) {
    cannotRecord("starts a countdown");
}

void OpeningScript::showBox(std::string_view, std::string_view) {
    cannotRecord("shows a box");
}

void OpeningScript::say(std::string_view) {
    cannotRecord("says something");
}

void OpeningScript::callSoon(std::function<void()>) {
    cannotRecord("asks for a callback");
}

void OpeningScript::showPartText(std::string_view id, std::string_view text) {
    call("showPartText", quotedId(id) + ", " + quoted(text));
}

void OpeningScript::sizeWindow(int width, int height) {
    call("sizeWindow", std::to_string(width) + ", " + std::to_string(height));
}

void OpeningScript::placePart(std::string_view id, const shell::layout::Rect& place, int fontHeight,
                              std::string_view face) {
    call("placePart", quotedId(id) + ", " + std::to_string(place.left) + ", " +
                          std::to_string(place.top) + ", " + std::to_string(place.width) + ", " +
                          std::to_string(place.height) + ", " + std::to_string(fontHeight) + ", " +
                          quoted(face));
}

void OpeningScript::openBox(std::string_view, std::string_view) {
    cannotRecord("opens a box");
}

void OpeningScript::endDrill(std::string_view, std::string_view) {
    cannotRecord("ends the drill");
}

} // namespace web
