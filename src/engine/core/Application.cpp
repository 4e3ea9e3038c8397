/*
 * Filters addresses by scheme and characters before handing them to the replaceable opener, or to
 * the system's when none is set.
 */
#include "engine/core/Application.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/SystemOpener.h"

namespace engine {

const char* Application::BuildVersion() {
    return SPLURGE_VERSION;
}

bool Application::IsOpenableUrl(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        std::size_t n = std::char_traits<char>::length(prefix);
        if (url.size() <= n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // As unsigned values, bytes from 0x80 up pass; signed ones would be negative and count as
    // control characters.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("refused to open address: " + url);
        return false;
    }
    // Recorded before the attempt, so addresses whose opening fails are listed too, but refused
    // ones are not.
    openedUrls_.push_back(url);
    return opener_ ? opener_(url) : OpenWithSystem(url);
}

}  // namespace engine
