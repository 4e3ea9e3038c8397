#include "engine/net/HttpClient.h"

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
    stopping_ = true;
    Reap(true);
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
    std::thread thread([this, curl, request, options] {
        request->Finish(internal::CurlGet(*curl, request->url(), options, stopping_));
    });
    workers_.push_back({std::move(thread), request});
    return request;
}

void HttpClient::WaitForStarted() {
    Reap(true);
}

void HttpClient::BeginFrame() {
    Reap(frameWaits_);
}

void HttpClient::Reap(bool all) {
    std::erase_if(workers_, [all](Worker& w) {
        if (!all && !w.request->isDone()) return false;
        w.thread.join();
        return true;
    });
}

}  // namespace engine
