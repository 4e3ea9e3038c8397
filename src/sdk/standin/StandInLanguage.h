#pragma once

#include <functional>
#include <string>

namespace sdk {

// The language the stand-ins' own screens speak, as a real SDK follows the app's language: the
// desktop services set where it comes from. Main thread only.
class StandInLanguage {
public:
    // `source` gives a language id ("cn", "en", ...); none means Chinese.
    static void SetSource(std::function<std::string()> source);
    // `cn` when the language is Chinese, else `en`.
    static std::string Pick(const char* cn, const char* en);

private:
    static std::function<std::string()> source_;
};

}  // namespace sdk
