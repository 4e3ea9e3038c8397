#include "platform/web/WebVibrator.h"

#include <emscripten/emscripten.h>

namespace platform::web {
namespace {

EM_JS(int, splurge_can_vibrate, (), { return typeof navigator.vibrate == 'function' ? 1 : 0; });

// A browser refuses a vibration before the page's first tap (and says so in its console); the
// motor then stays still, as a phone's does with vibration turned off.
EM_JS(void, splurge_vibrate, (int milliseconds), {
    try {
        navigator.vibrate(milliseconds);
    } catch (e) {
    }
});

}  // namespace

bool WebVibrator::Available() {
    return splurge_can_vibrate() != 0;
}

void WebVibrator::Rumble(int milliseconds) {
    splurge_vibrate(milliseconds);
}

void WebVibrator::Stop() {
    splurge_vibrate(0);
}

}  // namespace platform::web
