#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// What a player and the platform can do to the game, decoded one event at a time from the
// fuzzer's bytes. A byte picks the event (its value mod 7) and how many times in a row it comes
// (its value / 7, plus one), so a held key or a run of ticks costs little input; a keystroke takes
// the byte after it as its key. TypeShown is a player who types what the window shows, so runs of
// hits need no guessing of the letters. About opens the About box, or is chosen under a box.
enum class EventKind { Start, Abort, Key, Tick, CloseBox, TypeShown, About };

struct Event {
    EventKind kind = EventKind::Start;
    char key = 0;
};

class EventStream {
public:
    EventStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::optional<Event> next() {
        if (repeats_ == 0 && !decode()) {
            return std::nullopt;
        }
        --repeats_;
        return event_;
    }

private:
    static constexpr int kinds = 7;

    bool decode() {
        if (position_ == size_) {
            return false;
        }
        const std::uint8_t op = data_[position_++];
        event_.kind = static_cast<EventKind>(op % kinds);
        repeats_ = op / kinds + 1;
        if (event_.kind == EventKind::Key) {
            if (position_ == size_) {
                return false;
            }
            event_.key = static_cast<char>(data_[position_++]);
        }
        return true;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    Event event_;
    int repeats_ = 0;
};
