/*
 * Checks a request's address before handing it to the transport, and clears ended transfers at
 * each frame start, waiting for the rest if frameWaits_ is set.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Application.h"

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
    // Reached only by a value outside the enum.
    return "?";
}

std::shared_ptr<const HttpRequest> HttpClient::Get(std::string url) {
    return Get(std::move(url), defaults_);
}

std::shared_ptr<const HttpRequest> HttpClient::Get(std::string url, const HttpOptions& options) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    // A refused address still yields a finished request, so callers poll it like any other and
    // find a ConnectionError with status 0.
    if (!Application::IsOpenableUrl(request->url())) {
        HttpResponse refused;
        refused.error = "only http and https addresses are fetched: " + request->url();
        request->Finish(std::move(refused));
        return request;
    }
    Start(request, options);
    return request;
}

void HttpClient::BeginFrame() {
    Reap(frameWaits_);
}

}  // namespace engine
