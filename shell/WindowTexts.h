#pragma once

#include <string_view>

// The window's captions and the faces of its fonts, as code page 932 bytes; every front end
// builds its window from these.
namespace shell::texts {

inline constexpr std::string_view windowCaption =
    "\x83\x82\x83\x57\x83\x7c\x83\x93\x20\x56\x65\x72\x30\x2e\x30\x34"; // モジポン Ver0.04

inline constexpr std::string_view gameMenu = "\x83\x51\x81\x5b\x83\x80";          // ゲーム
inline constexpr std::string_view startItem = "\x83\x58\x83\x5e\x81\x5b\x83\x67"; // スタート
inline constexpr std::string_view abortItem = "\x92\x86\x8e\x7e";                 // 中止
inline constexpr std::string_view exitItem = "\x8f\x49\x97\xb9";                  // 終了
inline constexpr std::string_view helpMenu = "\x83\x77\x83\x8b\x83\x76";          // ヘルプ
inline constexpr std::string_view versionItem =
    "\x83\x6f\x81\x5b\x83\x57\x83\x87\x83\x93\x8f\xee\x95\xf1"; // バージョン情報

inline constexpr std::string_view windowFontFace =
    "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e"; // ＭＳ Ｐゴシック
inline constexpr std::string_view letterFontFace =
    "\x82\x63\x82\x65\x50\x4f\x50\x91\xcc"; // ＤＦPOP体

// The platform's word for a countdown timer it could not start, the message of that failure.
inline constexpr std::string_view timerUnavailable =
    "\xc0\xb2\xcf\xb0\x82\xf0\x8e\xe6\x93\xbe\x82\xc5\x82\xab\x82\xdc\x82\xb9"
    "\x82\xf1"; // ﾀｲﾏｰを取得できません

} // namespace shell::texts
