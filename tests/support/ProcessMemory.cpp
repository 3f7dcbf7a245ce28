/*
 * Scans an smaps_rollup file word by word for its two totals; one that is absent stays 0.
 */
#include "ProcessMemory.h"

#include <fstream>
#include <stdexcept>

namespace support {

ResidentMemory readResidentMemory(const std::string& smapsRollup) {
    std::ifstream file(smapsRollup);
    if (!file) {
        throw std::runtime_error("cannot read " + smapsRollup);
    }
    ResidentMemory memory;
    std::string field;
    long kiB = 0;
    while (file >> field) {
        // Whole words are compared, so a field such as Pss_Anon: is passed over.
        if (field == "Rss:" && file >> kiB) {
            memory.rssKiB = kiB;
        } else if (field == "Pss:" && file >> kiB) {
            memory.pssKiB = kiB;
        }
    }
    return memory;
}

} // namespace support
