#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/native/CurlGet.h"

namespace engine {

// Each request runs on a worker thread of its own, which the main thread joins once it has ended.
struct HttpClient::Transfer {
    std::thread thread;
    std::shared_ptr<HttpRequest> request;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    stopping_ = true;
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
    std::thread thread([this, curl, request, options] {
        request->Finish(internal::CurlGet(*curl, request->url(), options, stopping_));
    });
    transfers_.push_back(std::make_unique<Transfer>(Transfer{std::move(thread), std::move(request)}));
}

void HttpClient::WaitForStarted() {
    Reap(true);
}

void HttpClient::Reap(bool all) {
    std::erase_if(transfers_, [all](const std::unique_ptr<Transfer>& t) {
        if (!all && !t->request->isDone()) return false;
        t->thread.join();
        return true;
    });
}

}  // namespace engine
