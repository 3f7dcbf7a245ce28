/*
 * Takes quantiles from a sorted copy, so a result is always one of the samples.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace bench {

// The nearest-rank quantile q (0..1) of the samples.
inline double quantile(std::vector<double> samples, double q) {
    if (samples.empty()) {
        throw std::invalid_argument("no samples");
    }
    std::sort(samples.begin(), samples.end());
    // Ranks count from 1: of 4 samples, q 0.5 gives rank 2, the lower middle one; q 0 gives rank
    // 0, which the clamp raises to 1.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

inline double median(const std::vector<double>& samples) {
    return quantile(samples, 0.5);
}

} // namespace bench
