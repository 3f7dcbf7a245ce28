#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A count line is a fixed prefix, a number in plain decimal and an optional suffix. The game
// writes them and the announcer reads them back, so both directions live here together: a change
// of the format cannot leave the reader behind.
namespace game {

inline std::string countLine(std::string_view prefix, std::int32_t number,
                             std::string_view suffix = {}) {
    std::string text(prefix);
    text += std::to_string(number);
    text += suffix;
    return text;
}

// The number of a count line written with `prefix` and `suffix`, or nothing for any other line.
inline std::optional<std::int32_t> countIn(std::string_view line, std::string_view prefix,
                                           std::string_view suffix = {}) {
    if (!line.starts_with(prefix) || !line.ends_with(suffix) ||
        line.size() < prefix.size() + suffix.size()) {
        return std::nullopt;
    }
    const std::string_view digits =
        line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace game
