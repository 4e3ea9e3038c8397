#pragma once

#include <string>
#include <vector>

namespace engine {

// Frame times and their summary: in the window each frame's update and drawing (without the wait
// for the next frame), headless each frame's update.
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

}  // namespace engine
