#pragma once

#include <string>

namespace engine {

// Asynchronous loader of assets by path; completions arrive on the main thread in a later frame.
class AssetLoader {
public:
    explicit AssetLoader(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}
    void Update();

private:
    std::string assetsDir_;
};

}  // namespace engine
