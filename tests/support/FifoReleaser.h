#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testsupport {

// While it lives, opens and closes the writing end of a FIFO whenever a reader has it open, so
// that code which wrongly blocks opening the FIFO gets an empty read and fails its test instead of
// hanging it.
class FifoReleaser {
public:
    explicit FifoReleaser(std::string path)
        : thread_([this, path = std::move(path)] {
              while (!done_) {
                  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) ::close(fd);
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    ~FifoReleaser() {
        done_ = true;
        thread_.join();
    }
    FifoReleaser(const FifoReleaser&) = delete;
    FifoReleaser& operator=(const FifoReleaser&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// While it lives, keeps opening the reading end of a FIFO and reads what is written to it, so
// that code which wrongly blocks opening the FIFO to write gets through and writes, and its test
// sees the bytes instead of hanging.
class FifoDrain {
public:
    explicit FifoDrain(std::string path)
        : thread_([this, path = std::move(path)] {
              while (!done_) {
                  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                  char buffer[4096];
                  for (int i = 0; fd >= 0 && i < 10; ++i) {
                      const ssize_t n = ::read(fd, buffer, sizeof buffer);
                      if (n > 0) drained_ += static_cast<std::size_t>(n);
                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
                  }
                  if (fd >= 0) ::close(fd);
              }
          }) {}
    ~FifoDrain() {
        done_ = true;
        thread_.join();
    }
    FifoDrain(const FifoDrain&) = delete;
    FifoDrain& operator=(const FifoDrain&) = delete;

    std::size_t drained() const { return drained_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<std::size_t> drained_{0};
    std::thread thread_;
};

}  // namespace testsupport
