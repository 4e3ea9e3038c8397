#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

namespace platform::sdl {

// A single-producer, single-consumer ring of float samples: the main thread writes what it mixed,
// the audio thread reads it. Neither side locks or allocates after construction.
class SampleRing {
public:
    explicit SampleRing(std::size_t capacity) : data_(capacity + 1) {}

    std::size_t capacity() const { return data_.size() - 1; }
    // Samples waiting to be read.
    std::size_t size() const {
        const std::size_t w = write_.load(std::memory_order_acquire),
                          r = read_.load(std::memory_order_acquire);
        return w >= r ? w - r : w + data_.size() - r;
    }

    // Writes as many of `count` samples as fit; returns how many.
    std::size_t Write(const float* samples, std::size_t count) {
        const std::size_t n = std::min(count, capacity() - size());
        std::size_t w = write_.load(std::memory_order_relaxed);
        for (std::size_t i = 0; i < n; ++i) {
            data_[w] = samples[i];
            w = w + 1 == data_.size() ? 0 : w + 1;
        }
        write_.store(w, std::memory_order_release);
        return n;
    }

    // Reads up to `count` samples; returns how many.
    std::size_t Read(float* out, std::size_t count) {
        const std::size_t n = std::min(count, size());
        std::size_t r = read_.load(std::memory_order_relaxed);
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = data_[r];
            r = r + 1 == data_.size() ? 0 : r + 1;
        }
        read_.store(r, std::memory_order_release);
        return n;
    }

private:
    std::vector<float> data_;
    std::atomic<std::size_t> write_{0}, read_{0};
};

}  // namespace platform::sdl
