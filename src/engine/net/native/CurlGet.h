#pragma once

#include <mutex>
#include <string>

#include "engine/net/HttpResponse.h"
#include "engine/net/native/CurlLibrary.h"

namespace engine::internal {

// Lets any thread end a request at once: Cancel wakes the request's wait for its connection, so a
// request stalled by its server ends now rather than at its time-out.
class CurlCancel {
public:
    void Cancel();
    bool cancelled() const;
    // The request's handle while it runs (null after it), for Cancel to wake.
    void Attach(const CurlLibrary* lib, CURLM* multi);

private:
    mutable std::mutex mutex_;
    const CurlLibrary* lib_ = nullptr;
    CURLM* multi_ = nullptr;
    bool cancelled_ = false;
};

// One blocking GET with libcurl, within the limits of `options`; `cancel` ends it early, as a
// connection error. Called on a worker thread; the address has already been checked to be http or
// https.
HttpResponse CurlGet(const CurlLibrary& lib, const std::string& url, const HttpOptions& options,
                     CurlCancel& cancel);

}  // namespace engine::internal
