#pragma once

#include <string>

namespace support {

struct ResidentMemory {
    long rssKiB = 0; // resident set
    long pssKiB = 0; // proportional set: shared pages split among the processes that map them
};

// Reads a process's totals from an smaps_rollup file, such as "/proc/self/smaps_rollup".
ResidentMemory readResidentMemory(const std::string& smapsRollup);

} // namespace support
