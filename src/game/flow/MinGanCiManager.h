#pragma once

namespace splurge {

// Screens custom offers against the sensitive-word list.
class MinGanCiManager {
public:
    void Init();
};

}  // namespace splurge
