#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Asset.h"

namespace splurge {

// Receives the loaded asset, or null when the load failed.
template <class T>
using OnAssetsLoaded = std::function<void(std::shared_ptr<T>)>;

// Loads assets by address through the engine's asynchronous loader, optionally keeping them in a
// cache by type and address until UnloadCache. One per run: its cache holds the run's assets.
class AssetsManager {
public:
    AssetsManager() = default;
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    using PathCache = std::unordered_map<std::string, std::shared_ptr<engine::Asset>>;
    std::unordered_map<std::type_index, PathCache> assetsCache;

    // With `cache` and an entry for (T, path), calls back at once, before returning. Otherwise the
    // loader calls back in a later frame; with `cache` the result (null for a failed load) is then
    // kept unless an overlapping load of the same path stored one first.
    template <class T>
    void LoadAssets(const std::string& path, OnAssetsLoaded<T> callback, bool cache);

    // Forgets every cached asset.
    void UnloadCache() { assetsCache.clear(); }
};

template <class T>
void AssetsManager::LoadAssets(const std::string& path, OnAssetsLoaded<T> callback, bool cache) {
    if (cache) {
        auto byType = assetsCache.find(typeid(T));
        if (byType != assetsCache.end()) {
            auto found = byType->second.find(path);
            if (found != byType->second.end()) {
                if (callback) callback(std::static_pointer_cast<T>(found->second));
                return;
            }
        }
    }
    engine::AssetLoader::Current().Load<T>(
        path, [this, path, callback = std::move(callback), cache](std::shared_ptr<T> asset) {
            if (callback) callback(asset);
            if (cache) assetsCache[typeid(T)].try_emplace(path, std::move(asset));
        });
}

}  // namespace splurge
