#pragma once

#include "GameWindow.h"
#include "Texts.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A window double that keeps what a real window would show and logs every operation in order,
// so a test can assert both the look and the sequence that produced it. It keeps the window's
// promises too (the contract tests hold it to them): a caption it already shows changes nothing
// shown, and its countdown runs on a clock of its own that advance() moves.
class RecordingWindow : public game::GameWindow {
public:
    RecordingWindow() {
        for (const game::Label label : game::labels) {
            captions_[index(label)] = game::texts::idleCaption(label);
        }
    }

    void setCaption(game::Label label, std::string_view text) override {
        log.push_back(name(label) + "=" + std::string(text));
        if (captions_[index(label)] != text) {
            captions_[index(label)] = std::string(text);
            ++changesShown[index(label)];
        }
    }
    std::string caption(game::Label label) const override { return captions_[index(label)]; }
    void setItemVisible(game::MenuItem item, bool visible) override {
        const bool isStart = item == game::MenuItem::K2;
        (isStart ? startVisible : abortVisible) = visible;
        log.push_back(std::string(isStart ? "K2" : "K3") + (visible ? " shown" : " hidden"));
    }
    void setTimerInterval(int milliseconds) override {
        log.push_back("Timer1=" + std::to_string(milliseconds));
        if (milliseconds == interval) {
            return;
        }
        interval = 0;
        sinceLastTick_ = 0;
        if (milliseconds != 0 && timerFails) {
            throw std::runtime_error("timer unavailable");
        }
        interval = milliseconds;
    }

    // Lets time pass: every full period of a running countdown is a tick.
    void advance(int milliseconds) {
        if (interval == 0) {
            return;
        }
        sinceLastTick_ += milliseconds;
        ticks += sinceLastTick_ / interval;
        sinceLastTick_ %= interval;
    }
    void showMessage(std::string_view text, std::string_view title) override {
        log.push_back("box " + std::string(title) + ": " + std::string(text));
        lastBoxTitle = title;
        lastBoxText = text;
        boxIntervalAtOpen = interval;
        if (whileBoxOpen) {
            whileBoxOpen();
        }
    }

    std::vector<std::string> log;
    bool startVisible = true;
    bool abortVisible = false;
    int interval = 0;
    int boxIntervalAtOpen = -1;
    int ticks = 0;
    std::string lastBoxTitle;
    std::string lastBoxText;
    std::array<int, 4> changesShown{};
    bool timerFails = false;
    std::function<void()> whileBoxOpen;

private:
    static std::size_t index(game::Label label) { return static_cast<std::size_t>(label); }
    static std::string name(game::Label label) {
        return "Label" + std::to_string(index(label) + 1);
    }

    std::array<std::string, 4> captions_;
    int sinceLastTick_ = 0;
};
