/*
 * Steps a per-thread generator and reduces its high bits to an index.
 */
#include "LetterSource.h"

namespace game {
namespace {

constexpr std::uint64_t multiplier = 0x0000015A00004E35;
constexpr std::uint64_t increment = 1;

thread_local std::uint64_t state = 1;

} // namespace

std::int32_t draw(std::int32_t n) {
    if (n == 0) {
        return 0;
    }
    state = state * multiplier + increment; // unsigned arithmetic wraps modulo 2^64
    // Bit 63 is dropped so v is never negative; first draw: 346 % 26 = 8.
    const auto v = static_cast<std::int32_t>((state >> 32) & 0x7FFFFFFF);
    return v % n;
}

} // namespace game
