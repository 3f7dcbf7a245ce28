#pragma once

#include <string_view>

// What the page says once Exit has ended the drill in a browser tab, which a page may not close:
// the end, and the way back (code page 932).
namespace shell::texts {

inline constexpr std::string_view drillEnded =
    "\x83\x82\x83\x57\x83\x7c\x83\x93\x82\xcd\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb5\x82\xbd"
    "\x81\x42"; // モジポンは終了しました。
inline constexpr std::string_view startAgain =
    "\x82\xe0\x82\xa4\x88\xea\x93\x78\x82\xcd\x82\xb6\x82\xdf\x82\xe9"; // もう一度はじめる

} // namespace shell::texts
