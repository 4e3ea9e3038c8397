#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

// The browser's side of a request (HttpFetch.js): a fetch bounded by the time-outs and the body
// size, whose outcome comes back through `body` (room for the body, asked for once) and `done`.
extern "C" {
void splurge_http_start(int id, const char* url, double connectMs, double totalMs, double maxBytes,
                        void* transfer, std::uint8_t* (*body)(void*, int), void (*done)(void*, int, int));
void splurge_http_abort(int id);
}

namespace engine {

// Each request is one fetch of the browser's, which calls back on the main thread between frames.
struct HttpClient::Transfer {
    // How a fetch ended, as HttpFetch.js reports it.
    enum Outcome { Received = 0, ConnectTimeout = 1, Timeout = 2, TooLarge = 3, Failed = 4 };

    int id;
    std::shared_ptr<HttpRequest> request;
    HttpOptions options;
    std::vector<std::uint8_t> body;

    static std::uint8_t* Body(void* self, int size) {
        auto& t = *static_cast<Transfer*>(self);
        t.body.resize(static_cast<std::size_t>(size));
        return t.body.data();
    }

    static void Done(void* self, int status, int outcome) {
        auto& t = *static_cast<Transfer*>(self);
        HttpResponse response;
        response.status = status;
        switch (outcome) {
            case Received:
                response.result = status >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
                if (status >= 400) response.error = "HTTP " + std::to_string(status);
                response.body = std::move(t.body);
                break;
            case TooLarge:
                response.result = HttpResult::DataProcessingError;
                response.error =
                    "the response body is larger than " + std::to_string(t.options.maxBodyBytes) + " bytes";
                break;
            case ConnectTimeout:
                response.error = "no response within " + std::to_string(t.options.connectTimeout) + " s";
                break;
            case Timeout:
                response.error = "the request took longer than " + std::to_string(t.options.timeout) + " s";
                break;
            default:
                // The browser tells a page no more than this (a refused connection, a failed
                // certificate and an address whose server does not allow this page look alike).
                response.error = "the browser could not fetch " + t.request->url();
                break;
        }
        t.request->Finish(std::move(response));
    }

    // Ends a fetch still in flight at once, as a connection error with `error`.
    void Abort(const char* error) {
        if (request->isDone()) return;
        splurge_http_abort(id);
        HttpResponse aborted;
        aborted.error = error;
        request->Finish(std::move(aborted));
    }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    for (auto& t : transfers_) t->Abort("the request was abandoned");
}

void HttpClient::Start(std::shared_ptr<HttpRequest> request, const HttpOptions& options) {
    static int lastId = 0;
    auto transfer = std::make_unique<Transfer>(Transfer{++lastId, std::move(request), options, {}});
    Transfer* t = transfer.get();
    transfers_.push_back(std::move(transfer));
    splurge_http_start(t->id, t->request->url().c_str(), options.connectTimeout * 1000,
                       options.timeout * 1000, static_cast<double>(options.maxBodyBytes), t, &Transfer::Body,
                       &Transfer::Done);
}

void HttpClient::CancelAll() {
    for (auto& t : transfers_) t->Abort("the request was cancelled");
}

// The browser's callbacks arrive between frames, so a frame never waits here: the loop starts no
// frame while a request it must wait for is in flight.
void HttpClient::Reap(bool) {
    std::erase_if(transfers_, [](const std::unique_ptr<Transfer>& t) { return t->request->isDone(); });
}

}  // namespace engine
