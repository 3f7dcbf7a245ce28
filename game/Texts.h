#pragma once

#include "GameWindow.h"

#include <array>
#include <cstddef>
#include <string_view>

// Every text the game shows, as the code page 932 bytes the window receives.
namespace game::texts {

inline constexpr std::string_view hitPrefix = "\x90\xb3\x89\xf0\x90\x94\x81\x46"; // 正解数：
inline constexpr std::string_view missPrefix =
    "\x82\xdc\x82\xbf\x82\xaa\x82\xa6\x82\xbd\x90\x94\x81\x46"; // まちがえた数：
inline constexpr std::string_view timePrefix =
    "\x82\xcc\x82\xb1\x82\xe8\x8e\x9e\x8a\xd4\x81\x46";              // のこり時間：
inline constexpr std::string_view secondsUnit = "\x95\x62";          // 秒
inline constexpr std::string_view idleLetter = "\x81\x48";           // ？
inline constexpr std::string_view summaryTitle = "\x8f\x49\x97\xb9"; // 終了
inline constexpr std::string_view summarySeparator = "\n";

// Each line as the window shows it when idle, at launch and after every game.
inline constexpr std::string_view idleCaption(Label label) {
    constexpr std::array<std::string_view, 4> captions{idleLetter, hitPrefix, missPrefix,
                                                       timePrefix};
    return captions[static_cast<std::size_t>(label)];
}

} // namespace game::texts
