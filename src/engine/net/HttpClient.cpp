#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/net/internal/CurlGet.h"

namespace engine {

const char* HttpResultName(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "?";
}

HttpClient::~HttpClient() {
    CancelAll();
    WaitForAll({});
    Reap();
}

std::shared_ptr<const HttpRequest> HttpClient::Get(std::string url) {
    return Get(std::move(url), defaults_);
}

std::shared_ptr<const HttpRequest> HttpClient::Get(std::string url, const HttpOptions& options) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    if (!Application::IsOpenableUrl(request->url())) {
        HttpResponse refused;
        refused.error = "only http and https addresses are fetched: " + request->url();
        request->Finish(std::move(refused));
        return request;
    }
    std::string error;
    const internal::CurlLibrary* curl = internal::CurlLibrary::Load(error);
    if (!curl) {
        HttpResponse failed;
        failed.error = "HTTP is not available: " + error;
        request->Finish(std::move(failed));
        return request;
    }
    auto cancel = std::make_shared<internal::CurlCancel>();
    std::thread thread([this, curl, request, options, cancel] {
        request->Finish(internal::CurlGet(*curl, request->url(), options, *cancel));
        // Taken and released after the request is done, so that a waiter that found it running is
        // already waiting when it is told.
        { std::lock_guard lock(mutex_); }
        ended_.notify_all();
    });
    workers_.push_back({std::move(thread), request, std::move(cancel)});
    return request;
}

void HttpClient::CancelAll() {
    for (Worker& w : workers_) w.cancel->Cancel();
}

void HttpClient::WaitForStarted() {
    WaitForAll({});
    Reap();
}

void HttpClient::BeginFrame() {
    if (frameWaits_) WaitForAll(waitStop_);
    Reap();
}

void HttpClient::WaitForAll(const std::function<bool()>& stop) {
    const auto allDone = [this] {
        return std::all_of(workers_.begin(), workers_.end(),
                           [](const Worker& w) { return w.request->isDone(); });
    };
    std::unique_lock lock(mutex_);
    if (!stop) return ended_.wait(lock, allDone);
    // A stop comes from a signal handler, which can only set a flag: it is looked at a hundred
    // times a second.
    while (!ended_.wait_for(lock, std::chrono::milliseconds(10), allDone)) {
        if (!stop()) continue;
        lock.unlock();
        CancelAll();
        lock.lock();
        return ended_.wait(lock, allDone);
    }
}

void HttpClient::Reap() {
    std::erase_if(workers_, [](Worker& w) {
        if (!w.request->isDone()) return false;
        w.thread.join();
        return true;
    });
}

}  // namespace engine
