#pragma once

#include <atomic>
#include <string>

#include "engine/net/HttpResponse.h"

namespace engine {

// One GET request of the HTTP client. The worker thread fills the response and then marks the
// request done; the main thread reads the response only once isDone() is true.
class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Valid once isDone().
    const HttpResponse& response() const { return response_; }

private:
    friend class HttpClient;
    void Finish(HttpResponse response) {
        response_ = std::move(response);
        done_.store(true, std::memory_order_release);
    }

    std::string url_;
    HttpResponse response_;
    std::atomic<bool> done_ = false;
};

}  // namespace engine
