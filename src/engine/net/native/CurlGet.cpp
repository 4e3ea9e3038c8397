#include "engine/net/native/CurlGet.h"

#include <cmath>

namespace engine::internal {
namespace {

struct Transfer {
    const HttpOptions& options;
    const std::atomic<bool>& stop;
    std::vector<std::uint8_t> body;
    std::string statusLine;  // of the latest response, redirects included
    bool tooLarge = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (n > t.options.maxBodyBytes - t.body.size()) {
        t.tooLarge = true;
        return 0;  // anything but n ends the transfer with a write error
    }
    t.body.insert(t.body.end(), data, data + n);
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    std::string line(data, n);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        t.statusLine = std::move(line);
    }
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop.load(std::memory_order_relaxed) ? 1 : 0;
}

long Milliseconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? static_cast<long>(std::ceil(seconds * 1000)) : 1;
}

}  // namespace

HttpResponse CurlGet(const CurlLibrary& lib, const std::string& url, const HttpOptions& options,
                     const std::atomic<bool>& stop) {
    HttpResponse response;
    CURL* curl = lib.easy_init();
    if (!curl) {
        response.error = "cannot start an HTTP request";
        return response;
    }
    Transfer transfer{options, stop, {}, {}, false};
    char errorText[CURL_ERROR_SIZE] = {};
    lib.easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib.easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easy_setopt(curl, CURLOPT_MAXREDIRS, options.maxRedirects);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeout));
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeout));
    // Refuses a declared length over the limit before any byte arrives; OnBody bounds the rest.
    lib.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    lib.easy_setopt(curl, CURLOPT_USERAGENT, "Splurge");
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    lib.easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    lib.easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    lib.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    lib.easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = lib.easy_perform(curl);
    long status = 0;
    lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    lib.easy_cleanup(curl);

    response.status = status;
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.result = HttpResult::DataProcessingError;
        response.error =
            "the response body is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.result = HttpResult::ConnectionError;
        response.error = errorText[0] ? errorText : lib.easy_strerror(code);
    } else if (status >= 400) {
        response.result = HttpResult::ProtocolError;
        response.error = transfer.statusLine.empty() ? "HTTP " + std::to_string(status) : transfer.statusLine;
        response.body = std::move(transfer.body);
    } else {
        response.result = HttpResult::Success;
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace engine::internal
