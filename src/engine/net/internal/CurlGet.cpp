/*
 * Performs one blocking HTTP GET with libcurl and sorts its outcome into an HttpResponse. The
 * callbacks run inside curl_easy_perform and share one Transfer on CurlGet's stack: they collect
 * the body and status line, and watch the stop flag. Callbacks can only abort the transfer, so
 * CurlGet works out the reason afterwards from that state and curl's code.
 */
#include "engine/net/internal/CurlGet.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>

namespace engine::internal {
namespace {

struct Transfer {
    // Held by reference, so the options and the stop flag must outlive the transfer.
    const HttpOptions& options;
    const std::atomic<bool>& stop;
    std::vector<std::uint8_t> body;
    std::string statusLine;  // of the latest response, redirects included
    bool tooLarge = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // The stored body never exceeds the limit, so this subtraction cannot wrap, whereas adding the
    // sizes could. With a limit of 100 and 90 bytes stored, 10 more fit and 11 are refused.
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
    // Each response in a redirect chain starts with its own status line, so the last one replaces
    // those before it.
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        t.statusLine = std::move(line);
    }
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes curl abort, which CurlGet reports as a ConnectionError.
    return static_cast<Transfer*>(user)->stop.load(std::memory_order_relaxed) ? 1 : 0;
}

long Milliseconds(double seconds) {
    // Rounds up and never returns 0, because curl reads 0 as no time-out of its own choosing:
    // 0.0001 seconds becomes 1 ms. Zero, negative and non-finite values also become 1 ms.
    return std::isfinite(seconds) && seconds > 0 ? static_cast<long>(std::ceil(seconds * 1000)) : 1;
}

}  // namespace

void CurlGlobalInit() {
    // call_once lets several threads call this while the global set-up runs a single time.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse CurlGet(const std::string& url, const HttpOptions& options, const std::atomic<bool>& stop) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        // The result keeps its default, ConnectionError, with status 0.
        response.error = "cannot start an HTTP request";
        return response;
    }
    Transfer transfer{options, stop, {}, {}, false};
    // Starts empty so that the check after the transfer can tell whether curl wrote a message.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeout));
    // Refuses a declared length over the limit before any byte arrives; OnBody bounds the rest.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Splurge");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Progress callbacks are off by default; without this line OnProgress would not run and stop
    // would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // The status must be read before cleanup frees the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    response.status = status;
    // Tested first, because a body cut off by OnBody ends with a write error and would otherwise
    // count as a ConnectionError.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.result = HttpResult::DataProcessingError;
        response.error =
            "the response body is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // The status may already be set here, for instance when the time-out strikes mid-body; the
        // partial body is dropped.
        response.result = HttpResult::ConnectionError;
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (status >= 400) {
        // curl treats an error status as a completed transfer, so a 404 arrives here with its body
        // kept and a text such as "HTTP/1.1 404 Not Found".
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
