#pragma once

#include "Cp932.h"
#include "WindowView.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A view that draws nothing and records what it is asked for, as UTF-8 so that a test reads as
// the player would: "Label1=A", "K3 shown", "countdown 1000", "box 終了: …"; the messages said;
// the callbacks asked for, run when the test says the event loop has come round. `View` is the
// front end's view interface, shell::WindowView or one built on it.
template <typename View> class Recording : public View {
public:
    void drawCaption(game::Label label, std::string_view text) override {
        drawn.push_back("Label" + std::to_string(static_cast<int>(label) + 1) + "=" +
                        cp932::toUtf8(text));
    }
    void drawItem(game::MenuItem item, bool shown) override {
        drawn.push_back(std::string(item == game::MenuItem::K2 ? "K2" : "K3") +
                        (shown ? " shown" : " hidden"));
    }
    void runCountdown(int milliseconds) override {
        drawn.push_back("countdown " + std::to_string(milliseconds));
        if (milliseconds != 0 && refuseTimers) {
            throw std::runtime_error("no timer");
        }
    }
    void showBox(std::string_view text, std::string_view title) override {
        drawn.push_back("box " + cp932::toUtf8(title) + ": " + cp932::toUtf8(text));
        ++boxesShowing;
        if (auto whileOpen = std::exchange(whileBoxOpen, nullptr)) {
            whileOpen();
        }
        --boxesShowing;
    }
    void say(std::string_view message) override { said.push_back(cp932::toUtf8(message)); }
    bool playerPresent() const override { return present; }
    void callSoon(std::function<void()> callback) override { soon.push_back(std::move(callback)); }

    // The event loop comes round: every callback asked for so far runs, in order.
    void runSoon() {
        for (auto& callback : std::exchange(soon, {})) {
            callback();
        }
    }

    std::vector<std::string> drawn;
    std::vector<std::string> said;
    std::vector<std::function<void()>> soon;
    bool present = true;
    bool refuseTimers = false;
    // Runs once, inside the next box, before the player closes it.
    std::function<void()> whileBoxOpen;
    int boxesShowing = 0;
};

using RecordingView = Recording<shell::WindowView>;
