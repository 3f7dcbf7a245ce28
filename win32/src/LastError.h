#pragma once

namespace win32 {

// Turns the calling thread's last Windows error into an exception whose message is the system's
// own wording, in code page 932 like every text of the game.
[[noreturn]] void throwLastError();

} // namespace win32
