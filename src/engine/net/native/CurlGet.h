#pragma once

#include <atomic>
#include <string>

#include "engine/net/HttpResponse.h"
#include "engine/net/native/CurlLibrary.h"

namespace engine::internal {

// One blocking GET with libcurl, within the limits of `options`; `stop` aborts it early.
// Called on a worker thread; the address has already been checked to be http or https.
HttpResponse CurlGet(const CurlLibrary& lib, const std::string& url, const HttpOptions& options,
                     const std::atomic<bool>& stop);

}  // namespace engine::internal
