/*
 * Summarises the recorded frame times, sorting a copy for each percentile so that the recorded
 * order stays as it was.
 */
#include "engine/runtime/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

double FrameStats::Percentile(double p) const {
    if (times_.empty()) return 0;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    // With 10 frames, p95 has rank ceil(9.5) = 10 and so index 9; p0 has rank 0, which is held at
    // index 0.
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
    const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

double FrameStats::Max() const {
    return times_.empty() ? 0 : *std::max_element(times_.begin(), times_.end());
}

std::string FrameStats::Line() const {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "frame-stats n=%zu p50=%.2fms p95=%.2fms p99=%.2fms max=%.2fms",
                  times_.size(), Percentile(50), Percentile(95), Percentile(99), Max());
    return buffer;
}

}  // namespace engine
