#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// HTTP GET: with libcurl on worker threads, in the browser through its fetch. Only http and https
// addresses are fetched; TLS certificates and host names are verified; redirects are followed only
// to http and https addresses. Each request is bounded by its options' connect time-out (in the
// browser: until the response's headers), overall time-out and body size.
//
// The main thread starts a request and polls it, typically from a timed continuation that waits
// one frame at a time, so the result arrives on the main thread without blocking a frame:
//   auto request = HttpClient::Current().Get(url);
//   while (!request->isDone()) co_yield WaitForSeconds{0, true};
//   const HttpResponse& r = request->response();
class HttpClient : public CurrentInstance<HttpClient> {
public:
    HttpClient();
    // Cancels the requests still running and waits for their threads.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Options of requests started without their own.
    HttpOptions& defaultOptions() { return defaults_; }

    std::shared_ptr<const HttpRequest> Get(std::string url);
    std::shared_ptr<const HttpRequest> Get(std::string url, const HttpOptions& options);

    // Blocks until every request started so far has ended; each ends within its own time-out. Not
    // in the browser, which cannot wait.
    void WaitForStarted();
    // With this on, every frame first waits for the requests started before it, so that a result
    // always arrives in the frame after its request started (deterministic windowless runs). The
    // browser cannot wait within a frame: there its loop starts no frame while runningCount() > 0.
    void SetFrameWaitsForRequests(bool on) { frameWaits_ = on; }
    bool frameWaitsForRequests() const { return frameWaits_; }
    // While a frame waits for requests, they are cancelled as soon as `stop` answers true (a stop
    // asked for meanwhile), so that the wait ends at once rather than at their time-outs.
    void SetWaitStop(std::function<bool()> stop) { waitStop_ = std::move(stop); }
    // Ends every request still running at once, as a connection error "the request was cancelled".
    void CancelAll();
    // Called by the engine at the start of every frame.
    void BeginFrame();

    // Requests started and not yet cleared away by a frame (or not yet ended, in the browser).
    std::size_t runningCount() const { return transfers_.size(); }

private:
    struct Transfer;  // one request in flight, as the platform's transport keeps it
    // Starts the request, whose address has been checked.
    void Start(std::shared_ptr<HttpRequest> request, const HttpOptions& options);
    // Clears away the transfers whose request has ended (natively, with `all`, waits for the rest,
    // cancelling them once `waitStop_` answers true).
    void Reap(bool all);

    HttpOptions defaults_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::function<bool()> waitStop_;
    bool frameWaits_ = false;
};

}  // namespace engine
