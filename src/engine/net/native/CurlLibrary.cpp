#include "engine/net/native/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine::internal {
namespace {

template <class Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    if (!function) error = std::string("libcurl has no ") + name;
    return function != nullptr;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string& error) {
    static CurlLibrary library;
    static std::string loadError;
    static std::once_flag once;
    static bool loaded = false;
    std::call_once(once, [] {
        void* handle = ::dlopen(SPLURGE_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = ::dlerror();
            loadError = std::string("cannot open ") + SPLURGE_CURL_LIBRARY + ": " + (reason ? reason : "?");
            return;
        }
        CurlLibrary& l = library;
        if (!Resolve(handle, "curl_global_init", l.global_init, loadError) ||
            !Resolve(handle, "curl_easy_init", l.easy_init, loadError) ||
            !Resolve(handle, "curl_easy_setopt", l.easy_setopt, loadError) ||
            !Resolve(handle, "curl_easy_perform", l.easy_perform, loadError) ||
            !Resolve(handle, "curl_easy_getinfo", l.easy_getinfo, loadError) ||
            !Resolve(handle, "curl_easy_cleanup", l.easy_cleanup, loadError) ||
            !Resolve(handle, "curl_easy_strerror", l.easy_strerror, loadError) ||
            !Resolve(handle, "curl_multi_init", l.multi_init, loadError) ||
            !Resolve(handle, "curl_multi_add_handle", l.multi_add_handle, loadError) ||
            !Resolve(handle, "curl_multi_remove_handle", l.multi_remove_handle, loadError) ||
            !Resolve(handle, "curl_multi_perform", l.multi_perform, loadError) ||
            !Resolve(handle, "curl_multi_poll", l.multi_poll, loadError) ||
            !Resolve(handle, "curl_multi_wakeup", l.multi_wakeup, loadError) ||
            !Resolve(handle, "curl_multi_info_read", l.multi_info_read, loadError) ||
            !Resolve(handle, "curl_multi_cleanup", l.multi_cleanup, loadError) ||
            !Resolve(handle, "curl_multi_strerror", l.multi_strerror, loadError))
            return;
        if (l.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            loadError = "libcurl did not initialise";
            return;
        }
        loaded = true;  // the handle stays open for the process's life
    });
    if (!loaded) error = loadError;
    return loaded ? &library : nullptr;
}

}  // namespace engine::internal
