#pragma once

#include <curl/curl.h>

#include <string>

namespace engine::internal {

// libcurl, opened on the first request rather than linked: its TLS, Kerberos, LDAP and SSH
// libraries cost about 10 ms of dynamic loading at every start, and most runs never fetch anything.
struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*easy_perform)(CURL* curl) = nullptr;
    CURLcode (*easy_getinfo)(CURL* curl, CURLINFO info, ...) = nullptr;
    void (*easy_cleanup)(CURL* curl) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;
    // The multi interface, whose poll another thread can wake (a cancelled request).
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* curl) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* curl) = nullptr;
    CURLMcode (*multi_perform)(CURLM* multi, int* running) = nullptr;
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd* fds, unsigned int count, int timeoutMs,
                            int* events) = nullptr;
    CURLMcode (*multi_wakeup)(CURLM* multi) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left) = nullptr;
    CURLMcode (*multi_cleanup)(CURLM* multi) = nullptr;
    const char* (*multi_strerror)(CURLMcode code) = nullptr;

    // Opens the library and makes it ready for several threads, once; later calls return the same
    // library. Called on the main thread before any worker uses it. Null when the library cannot be
    // opened, with the reason in `error`.
    static const CurlLibrary* Load(std::string& error);
};

}  // namespace engine::internal
