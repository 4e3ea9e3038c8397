// The page's data directory across visits (data-directory-test.js loads it in headless Chromium):
// counts the visits in /data/visits, replaced as the preference store replaces prefs.json, with
// the count before in visits.prev, a copy of its own as the store keeps its previous one, and prints
// both.
#include <cstdio>
#include <string>

#include "engine/core/ReadWholeFile.h"
#include "engine/prefs/AtomicFile.h"

int main() {
    const std::string path = "/data/visits", previous = path + ".prev";
    const engine::ReadResult<std::string> stored = engine::ReadWholeFile(path);
    if (!stored && stored.failure() != engine::ReadFailure::NotFound) {
        std::printf("unreadable %s\n", stored.error().c_str());
        return 1;
    }
    const int visits = stored ? std::stoi(*stored) + 1 : 1;
    if (stored) {
        if (engine::Status kept = engine::WriteFileAtomically(previous, *stored); !kept) {
            std::printf("not kept %s\n", kept.error().c_str());
            return 1;
        }
    }
    if (engine::Status written = engine::WriteFileAtomically(path, std::to_string(visits)); !written) {
        std::printf("not written %s\n", written.error().c_str());
        return 1;
    }
    const engine::ReadResult<std::string> before = engine::ReadWholeFile(previous);
    std::printf("visits %d previous %s\n", visits, before ? before->c_str() : "none");
    return 0;
}
