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

    // Opens the library and makes it ready for several threads, once; later calls return the same
    // library. Called on the main thread before any worker uses it. Null when the library cannot be
    // opened, with the reason in `error`.
    static const CurlLibrary* Load(std::string& error);
};

}  // namespace engine::internal
