#pragma once

#include <cstdint>

namespace game {

// Deals indices below a bound from a 64-bit linear congruential generator. Its state starts at 1
// in every thread and is never reseeded, so every launch deals the same letters, and the sequence
// runs on from game to game.
std::int32_t draw(std::int32_t n);

} // namespace game
