#pragma once

namespace win32 {

// Turns the calling thread's last Windows error into an exception whose message is the system's
// own wording, in the ANSI code page.
[[noreturn]] void throwLastError();

} // namespace win32
