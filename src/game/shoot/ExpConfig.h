#pragma once

namespace splurge {

// One row of the experience table: levels above `startLevel` need `exp` experience to leave.
struct ExpConfig {
    int startLevel = 0;
    int exp = 0;
};

}  // namespace splurge
