#pragma once

#include <string>

namespace engine {

// Opens a checked http or https address the way the system opens one for the user (the desktop's
// opener, or a new tab of the browser that runs the game); false when it could not be started.
bool OpenWithSystem(const std::string& url);

}  // namespace engine
