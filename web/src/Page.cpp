/*
 * Turns the player's commands, keys and text, and the countdown's ticks, into calls of the game's
 * handlers, one at a time. Browser events still arrive while a handler is suspended in a message
 * box, so each path to a handler first checks for an open box, ticks by a narrower test than the
 * rest. The handlers then run inside guarded(), which turns an exception into a message. Committed
 * text and key presses meet in judge(), which feeds the game single bytes.
 */
#include "Page.h"

#include "AboutText.h"
#include "ApplicationTitle.h"
#include "Cp932.h"
#include "ElementIds.h"
#include "ErrorText.h"
#include "PageTexts.h"
#include "WindowLayout.h"
#include "WindowTexts.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace web {
namespace {

// The program's name as the error display shows it, made from the module's file name by the
// shell's rule.
std::string applicationTitle() {
    // Lowers only A to Z and leaves other characters as they are, so the result depends on no
    // locale.
    const auto lowered = [](std::u16string_view text) {
        std::u16string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
        });
        return lower;
    };
    return cp932::fromUtf16(shell::applicationTitle<char16_t>(u"mojipon.wasm", lowered));
}

// The keys the rule names, by their DOM names.
shell::NamedKey namedKey(std::string_view key) {
    constexpr std::pair<std::string_view, shell::NamedKey> names[] = {
        {"Backspace", shell::NamedKey::Backspace},
        {"Tab", shell::NamedKey::Tab},
        {"Enter", shell::NamedKey::Return},
        {"Escape", shell::NamedKey::Escape},
        {"Delete", shell::NamedKey::Delete},
        {"F10", shell::NamedKey::F10},
        {"Alt", shell::NamedKey::Alt},
    };
    for (const auto& [name, named] : names) {
        if (key == name) {
            return named;
        }
    }
    return shell::NamedKey::None;
}

// The length test tells a letter from a key's name: "a" gives 'a' and "A" gives 'A', while "Alt"
// gives the zero character, meaning no letter.
char letterOf(std::string_view key) {
    const bool letter =
        key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z'));
    return letter ? key[0] : '\0';
}

} // namespace

void Page::Window::showMessage(std::string_view text, std::string_view title) {
    // The destructor lowers the count even if showing the message throws; otherwise waitingInBox()
    // would stay true and shut out ticks and keys for good. As a count, it stays above zero until
    // the outermost of nested messages returns.
    struct Waiting {
        int& count;
        explicit Waiting(int& waiting) : count(++waiting) {}
        ~Waiting() { --count; }
    } waiting(waiting_);
    DrillWindow::showMessage(text, title);
}

// Members are built in the order the class declares them, so window_ exists before game_, whose
// initialiser takes it.
Page::Page(PageView& view) : view_(view), window_(view) {}

void Page::open() {
    namespace texts = shell::texts;
    const std::pair<ids::Element, std::string_view> parts[] = {
        {ids::window, texts::windowCaption},    {ids::gameMenu, texts::gameMenu},
        {ids::startItem, texts::startItem},     {ids::abortItem, texts::abortItem},
        {ids::exitItem, texts::exitItem},       {ids::helpMenu, texts::helpMenu},
        {ids::versionItem, texts::versionItem},
    };
    view_.sizeWindow(shell::layout::clientWidth, shell::layout::clientHeight);
    for (const auto& [part, text] : parts) {
        view_.showPartText(part.id, text);
    }
    static_assert(ids::labels.size() == game::labels.size());
    for (const game::Label label : game::labels) {
        // The label's number is the index into both the ids and the layout, so their order must
        // follow the enum.
        const auto i = static_cast<std::size_t>(label);
        const bool letter = label == game::Label::Label1;
        view_.placePart(ids::labels[i].id, shell::layout::labels[i],
                        letter ? shell::layout::letterFontHeight : shell::layout::windowFontHeight,
                        letter ? texts::letterFontFace : texts::windowFontFace);
    }
    window_.drawAll();
}

bool Page::boxOpen() const {
    // Two tests, because a box opened through openBox(), such as About, never raises the window's
    // own count.
    return window_.waitingInBox() || view_.boxesOpen() > 0;
}

// A failure inside a handler is shown as the desktop's event loop shows it, and the page goes on.
template <typename Handler> void Page::guarded(Handler handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        // Shown through window_, the error counts as a waiting box, so ticks and keys stay out
        // while it is up.
        window_.showMessage(shell::errorText(failure.what()), applicationTitle());
    }
}

void Page::command(Command command) {
    if (boxOpen()) {
        return;
    }
    switch (command) {
    case Command::Start:
        if (window_.itemVisible(game::MenuItem::K2)) {
            guarded([this] { game_.K2Click(); });
        }
        break;
    case Command::Abort:
        if (window_.itemVisible(game::MenuItem::K3)) {
            guarded([this] { game_.K3Click(); });
        }
        break;
    case Command::About:
        view_.openBox(shell::aboutText(), shell::aboutTitle);
        break;
    case Command::Exit:
        view_.endDrill(shell::texts::drillEnded, shell::texts::startAgain);
        break;
    }
}

void Page::tick() {
    // Ticks go on under the About box, as under a desktop's modal box; only a handler the page
    // waits in keeps them out.
    if (!window_.waitingInBox()) {
        guarded([this] { game_.Timer1Timer(); });
    }
}

void Page::judge(std::string_view bytes) {
    if (!boxOpen()) {
        // One guard spans the whole text, so an exception drops the bytes after the failing one. A
        // two-byte character makes two calls: あ arrives as 0x82, then 0xA0.
        guarded([this, bytes] {
            for (const char byte : bytes) {
                game_.FormKeyPress(byte);
            }
        });
    }
}

void Page::type(std::u16string_view text) {
    // The converted string is a temporary that lives until judge() returns, which covers the view
    // judge() captures.
    judge(cp932::fromUtf16(text));
}

shell::KeyOutcome Page::keyDown(std::string_view key, bool alt, bool control, bool shift,
                                bool mouseButtonHeld) {
    const auto outcome = shell::keyOutcome({
        .key = namedKey(key),
        .letter = letterOf(key),
        .alt = alt,
        .control = control,
        .shift = shift,
        .mouseButtonHeld = mouseButtonHeld,
    });
    // With a box open the bytes are dropped, yet the outcome is still returned, so the browser
    // hears the same answer about its own action.
    judge(outcome.bytes);
    return outcome;
}

void Page::playerBack() {
    window_.playerBack();
}

} // namespace web
