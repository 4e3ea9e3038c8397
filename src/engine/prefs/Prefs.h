#pragma once

#include <string>

namespace engine {

// Key-value preference store persisted as prefs.json in the data directory.
class Prefs {
public:
    explicit Prefs(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    void Save();

private:
    std::string dataDir_;
};

}  // namespace engine
