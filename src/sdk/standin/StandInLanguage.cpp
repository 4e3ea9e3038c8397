/*
 * Picks between two texts by asking the stored source anew on each call; with no source, `cn`
 * wins.
 */
#include "sdk/standin/StandInLanguage.h"

namespace sdk {

std::function<std::string()> StandInLanguage::source_;

void StandInLanguage::SetSource(std::function<std::string()> source) {
    source_ = std::move(source);
}

std::string StandInLanguage::Pick(const char* cn, const char* en) {
    return !source_ || source_() == "cn" ? cn : en;
}

}  // namespace sdk
