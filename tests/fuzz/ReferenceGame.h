#pragma once

#include <cstdint>

// The letters a fresh thread must be dealt, computed from the generator's definition rather than
// taken from the code under test: a 64-bit linear congruential generator starting at 1.
class ReferenceLetters {
public:
    char next() {
        state_ = state_ * 0x0000015A00004E35 + 1;
        return static_cast<char>('A' + ((state_ >> 32) & 0x7FFFFFFF) % 26);
    }

private:
    std::uint64_t state_ = 1;
};

// What the game has to hold after each event, kept from the rules of the drill: a key is a hit
// when it is the letter on show in either case, and a game lasts 60 ticks plus the one that ends
// it.
class ReferenceGame {
public:
    void start() {
        running = true;
        hits = 0;
        misses = 0;
        secondsLeft = 59;
        letter = letters_.next();
    }

    void key(char key) {
        if (key == letter || key == static_cast<char>(letter - 'A' + 'a')) {
            ++hits;
            letter = letters_.next();
        } else {
            ++misses;
        }
    }

    // True when this tick ends the game; the game then stays on until its summary is closed.
    bool tick() {
        if (secondsLeft == 0) {
            return true;
        }
        --secondsLeft;
        return false;
    }

    void stop() {
        running = false;
        hits = 0;
        misses = 0;
    }

    bool running = false;
    int hits = 0;
    int misses = 0;
    int secondsLeft = 0;
    char letter = 0;

private:
    ReferenceLetters letters_;
};
