#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

namespace internal {
class CurlCancel;
}

// HTTP GET on worker threads. Only http and https addresses are fetched; TLS certificates and host
// names are verified; redirects are followed only to http and https addresses. Each request is
// bounded by its options' connect time-out, overall time-out and body size.
//
// The main thread starts a request and polls it, typically from a timed continuation that waits
// one frame at a time, so the result arrives on the main thread without blocking a frame:
//   auto request = HttpClient::Current().Get(url);
//   while (!request->isDone()) co_yield WaitForSeconds{0, true};
//   const HttpResponse& r = request->response();
class HttpClient : public CurrentInstance<HttpClient> {
public:
    HttpClient() = default;
    // Cancels the requests still running and waits for their threads.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Options of requests started without their own.
    HttpOptions& defaultOptions() { return defaults_; }

    std::shared_ptr<const HttpRequest> Get(std::string url);
    std::shared_ptr<const HttpRequest> Get(std::string url, const HttpOptions& options);

    // Blocks until every request started so far has ended; each ends within its own time-out.
    void WaitForStarted();
    // With this on, every frame first waits for the requests started before it, so that a result
    // always arrives in the frame after its request started (deterministic windowless runs).
    void SetFrameWaitsForRequests(bool on) { frameWaits_ = on; }
    bool frameWaitsForRequests() const { return frameWaits_; }
    // While a frame waits for requests, they are cancelled as soon as `stop` answers true (a stop
    // asked for meanwhile), so that the wait ends at once rather than at their time-outs.
    void SetWaitStop(std::function<bool()> stop) { waitStop_ = std::move(stop); }
    // Ends every request still running at once, as a connection error "the request was cancelled".
    void CancelAll();
    // Called by the engine at the start of every frame.
    void BeginFrame();

    // Requests whose worker has not been joined yet.
    std::size_t runningCount() const { return workers_.size(); }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<HttpRequest> request;
        std::shared_ptr<internal::CurlCancel> cancel;
    };
    // Waits until every request has ended, cancelling them when `stop` says so.
    void WaitForAll(const std::function<bool()>& stop);
    // Joins the workers whose request has ended.
    void Reap();

    HttpOptions defaults_;
    std::vector<Worker> workers_;
    std::mutex mutex_;  // with ended_: a worker tells that its request has ended
    std::condition_variable ended_;
    std::function<bool()> waitStop_;
    bool frameWaits_ = false;
};

}  // namespace engine
