#pragma once

#include <string>
#include <vector>

namespace platform {

// Frame times (update and render, without the wait for the next frame) and their summary.
class FrameStats {
public:
    void Add(double milliseconds) { times_.push_back(milliseconds); }
    // Nearest-rank percentile (p from 0 to 100); 0 without frames.
    double Percentile(double p) const;
    double Max() const;
    // "frame-stats n=… p50=…ms p95=…ms p99=…ms max=…ms"
    std::string Line() const;

private:
    std::vector<double> times_;
};

}  // namespace platform
