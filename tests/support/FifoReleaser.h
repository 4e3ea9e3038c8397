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

}  // namespace testsupport
