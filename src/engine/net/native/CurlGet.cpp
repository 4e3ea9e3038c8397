#include "engine/net/native/CurlGet.h"

#include <cmath>
#include <optional>

namespace engine::internal {
namespace {

struct Transfer {
    const HttpOptions& options;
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

long Milliseconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? static_cast<long>(std::ceil(seconds * 1000)) : 1;
}

// Runs the transfer until it ends or is cancelled; its result, or nothing when cancelled.
std::optional<CURLcode> Perform(const CurlLibrary& lib, CURL* curl, CurlCancel& cancel,
                                std::string& failure) {
    CURLM* multi = lib.multi_init();
    if (!multi) {
        failure = "cannot start an HTTP request";
        return CURLE_FAILED_INIT;
    }
    lib.multi_add_handle(multi, curl);
    cancel.Attach(&lib, multi);
    std::optional<CURLcode> code;
    for (;;) {
        int running = 0;
        if (const CURLMcode m = lib.multi_perform(multi, &running); m != CURLM_OK) {
            failure = lib.multi_strerror(m);
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            code = CURLE_RECV_ERROR;
            while (CURLMsg* message = lib.multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE) code = message->data.result;
            break;
        }
        if (cancel.cancelled()) break;
        // Woken early by data, by a time-out of curl's own or by Cancel.
        lib.multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    cancel.Attach(nullptr, nullptr);
    lib.multi_remove_handle(multi, curl);
    lib.multi_cleanup(multi);
    return code;
}

}  // namespace

void CurlCancel::Cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (multi_) lib_->multi_wakeup(multi_);
}

bool CurlCancel::cancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void CurlCancel::Attach(const CurlLibrary* lib, CURLM* multi) {
    std::lock_guard lock(mutex_);
    lib_ = lib;
    multi_ = multi;
}

HttpResponse CurlGet(const CurlLibrary& lib, const std::string& url, const HttpOptions& options,
                     CurlCancel& cancel) {
    HttpResponse response;
    CURL* curl = lib.easy_init();
    if (!curl) {
        response.error = "cannot start an HTTP request";
        return response;
    }
    Transfer transfer{options, {}, {}, false};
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

    std::string failure;
    const std::optional<CURLcode> code = Perform(lib, curl, cancel, failure);
    long status = 0;
    lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    lib.easy_cleanup(curl);

    response.status = status;
    if (!code) {
        response.result = HttpResult::ConnectionError;
        response.error = "the request was cancelled";
    } else if (transfer.tooLarge || *code == CURLE_FILESIZE_EXCEEDED) {
        response.result = HttpResult::DataProcessingError;
        response.error =
            "the response body is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    } else if (*code != CURLE_OK) {
        response.result = HttpResult::ConnectionError;
        response.error = !failure.empty() ? failure : errorText[0] ? errorText : lib.easy_strerror(*code);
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
