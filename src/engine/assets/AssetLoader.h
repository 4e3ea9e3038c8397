#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/AssetPathMap.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/Result.h"

namespace engine {

class GameObject;
class Scene;

// Loads assets by address ("Assets/Art/教学.png"; see AssetPathMap) from the assets directory:
// TextAsset (UTF-8 text), Texture2D (PNG), AudioClip (WAV) and Prefab (templates registered by
// address and built by code).
//
// Load<T> completes during the next frame's Update(), on the main thread, in request order; a load
// requested from a completion callback completes one frame later. A failed load (unknown address,
// unreadable, too large or undecodable file, wrong type) logs a warning and passes nullptr. Callbacks whose
// owner may be destroyed meanwhile should capture a Handle, not a raw pointer: the loader calls
// them regardless. Pending requests are dropped with the loader.
//
// While a loaded asset is still in use, loading the same file as the same type again returns the
// same object instead of decoding the file again.
class AssetLoader : public CurrentInstance<AssetLoader> {
public:
    using PrefabBuilder = std::function<GameObject&(Scene&)>;

    explicit AssetLoader(std::string assetsDir);
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    const std::string& assetsDir() const { return assetsDir_; }
    AssetPathMap& paths() { return paths_; }
    // The file an address names, inside the assets directory.
    Result<std::string> ResolveFile(const std::string& address) const;

    // `build` makes the template with scene.CreateTemplate(...) on the first load of `address`;
    // later loads return the same Prefab until its template is destroyed. Registering an address
    // again replaces its builder and forgets the template built so far.
    void RegisterPrefab(std::string address, PrefabBuilder build);

    template <class T>
    void Load(std::string address, std::function<void(std::shared_ptr<T>)> callback) {
        requests_.push_back([this, address = std::move(address), callback = std::move(callback)] {
            Result<std::shared_ptr<T>> result = LoadNow<T>(address);
            if (!result) Warn(result.error());
            if (callback) callback(result ? std::move(*result) : nullptr);
        });
    }

    // Synchronous form, for building scenes. Files larger than `maxBytes` are refused.
    template <class T>
    Result<std::shared_ptr<T>> LoadNow(const std::string& address, std::size_t maxBytes = kMaxFileBytes) {
        if constexpr (std::is_same_v<T, TextAsset>)
            return LoadText(address, maxBytes);
        else if constexpr (std::is_same_v<T, Texture2D>)
            return LoadTexture(address, maxBytes);
        else if constexpr (std::is_same_v<T, AudioClip>)
            return LoadAudioClip(address, maxBytes);
        else if constexpr (std::is_same_v<T, Prefab>)
            return LoadPrefab(address);
        else
            static_assert(!sizeof(T*), "no loader for this asset type");
    }

    // Runs the completions of the requests made before this call.
    void Update();
    std::size_t pendingCount() const { return requests_.size(); }

private:
    struct PrefabEntry {
        PrefabBuilder build;
        std::shared_ptr<Prefab> built;
        bool building = false;
    };

    Result<std::shared_ptr<TextAsset>> LoadText(const std::string& address, std::size_t maxBytes);
    Result<std::shared_ptr<Texture2D>> LoadTexture(const std::string& address, std::size_t maxBytes);
    Result<std::shared_ptr<AudioClip>> LoadAudioClip(const std::string& address, std::size_t maxBytes);
    Result<std::shared_ptr<Prefab>> LoadPrefab(const std::string& address);
    // Reads and decodes the file of `address`, or returns the live object loaded from it before.
    template <class T, class Decode>
    Result<std::shared_ptr<T>> LoadFile(const std::string& address, std::size_t maxBytes, const char* kind,
                                        Decode decode);
    static void Warn(const std::string& error);

    std::string assetsDir_;
    AssetPathMap paths_;
    std::map<std::string, PrefabEntry> prefabs_;
    std::map<std::pair<std::string, std::string>, std::weak_ptr<Asset>> loaded_;  // (kind, file) → asset
    std::vector<std::function<void()>> requests_;
    std::vector<std::function<void()>> running_;
    bool updating_ = false;
};

}  // namespace engine
