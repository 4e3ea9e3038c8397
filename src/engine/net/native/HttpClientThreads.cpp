#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/native/CurlGet.h"

namespace engine {

// Each request runs on a worker thread of its own, which the main thread joins once it has ended.
struct HttpClient::Transfer {
    std::thread thread;
    std::shared_ptr<HttpRequest> request;
    internal::CurlCancel cancel;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    CancelAll();
    waitStop_ = nullptr;
    Reap(true);
}

void HttpClient::Start(std::shared_ptr<HttpRequest> request, const HttpOptions& options) {
    std::string error;
    const internal::CurlLibrary* curl = internal::CurlLibrary::Load(error);
    if (!curl) {
        HttpResponse failed;
        failed.error = "HTTP is not available: " + error;
        request->Finish(std::move(failed));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    Transfer* t = transfer.get();
    t->thread = std::thread([curl, t, options] {
        t->request->Finish(internal::CurlGet(*curl, t->request->url(), options, t->cancel));
    });
    transfers_.push_back(std::move(transfer));
}

void HttpClient::CancelAll() {
    for (const auto& t : transfers_) t->cancel.Cancel();
}

void HttpClient::WaitForStarted() {
    Reap(true);
}

void HttpClient::Reap(bool all) {
    if (all) {
        // A stop comes from a signal handler, which can only set a flag: it is looked at as the
        // requests are waited for, and a cancelled request ends at once.
        const auto running = [this] {
            for (const auto& t : transfers_)
                if (!t->request->isDone()) return true;
            return false;
        };
        for (bool cancelled = false; running();) {
            if (!cancelled && waitStop_ && waitStop_()) {
                CancelAll();
                cancelled = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::erase_if(transfers_, [](const std::unique_ptr<Transfer>& t) {
        if (!t->request->isDone()) return false;
        t->thread.join();
        return true;
    });
}

}  // namespace engine
