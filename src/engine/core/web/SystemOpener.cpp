#include "engine/core/SystemOpener.h"

#include <emscripten.h>

namespace engine {
namespace {

// A new tab, cut off from the game's page (asking for that with "noopener" would hide whether the
// tab opened at all); a browser that blocks pop-ups gives no tab.
EM_JS(int, OpenTab, (const char* url), {
    var tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});

}  // namespace

bool OpenWithSystem(const std::string& url) {
    return OpenTab(url.c_str()) != 0;
}

}  // namespace engine
