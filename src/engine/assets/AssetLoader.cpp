/*
 * Turns addresses into live assets, from files or from prefab builders. Load queues a closure for
 * Update to run, and both it and direct callers go through LoadNow, which picks the loader for the
 * type. The file-based types share LoadFile: resolve the address, look for a live object, then
 * read, decode and remember it by weak pointer, so the table keeps no asset alive. Prefabs skip
 * the file system and are held strongly by their entry. Failures travel as Result messages and are
 * logged here only for queued loads.
 */
#include "engine/assets/AssetLoader.h"

#include <filesystem>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Asset names are file names without the extension.
std::string NameOf(const std::string& address) {
    // "Assets/Art/hero.png" gives "hero"; only the last extension goes, so "a.b.png" gives "a.b".
    return std::filesystem::path(address).stem().string();
}

}  // namespace

AssetLoader::AssetLoader(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

AssetLoader::~AssetLoader() = default;

Result<std::string> AssetLoader::ResolveFile(const std::string& address) const {
    Result<std::string> relative = paths_.Resolve(address);
    if (!relative) return relative;
    // Joining would discard assetsDir_ if the right side were absolute, which Resolve rules out.
    return (std::filesystem::path(assetsDir_) / *relative).string();
}

void AssetLoader::RegisterPrefab(std::string address, PrefabBuilder build) {
    prefabs_[std::move(address)] = PrefabEntry{std::move(build), nullptr, false};
}

void AssetLoader::Update() {
    if (requests_.empty() || updating_) return;  // a completion calling Update gets no nested pass
    updating_ = true;
    // Callbacks run from running_, so the loads they request land in requests_ for the next pass
    // and cannot disturb this loop. Swapping also lets both buffers be reused.
    running_.swap(requests_);
    for (auto& request : running_) request();
    running_.clear();
    updating_ = false;
}

void AssetLoader::Warn(const std::string& error) {
    Log::Warning("AssetLoader: " + error);
}

template <class T, class Decode>
Result<std::shared_ptr<T>> AssetLoader::LoadFile(const std::string& address, std::size_t maxBytes,
                                                 const char* kind, Decode decode) {
    using R = Result<std::shared_ptr<T>>;
    if (prefabs_.count(address)) return R::Failure("\"" + address + "\" is a prefab, not a " + kind);
    Result<std::string> file = ResolveFile(address);
    if (!file) return R::Failure(file.error());
    // Keyed by the resolved file, so two addresses of one file share an object, named after the
    // address that loaded it. The kind in the key is what makes the static cast below valid.
    auto key = std::make_pair(std::string(kind), *file);
    if (auto it = loaded_.find(key); it != loaded_.end()) {
        if (auto live = it->second.lock()) return std::static_pointer_cast<T>(live);
    }
    Result<std::string> bytes = ReadWholeFile(*file, maxBytes);
    if (!bytes)
        return R::Failure("cannot load " + std::string(kind) + " \"" + address + "\": " + bytes.error());
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                             bytes->size());
    Result<T> decoded = decode(data, NameOf(address));
    if (!decoded)
        return R::Failure("cannot load " + std::string(kind) + " \"" + address + "\": " + decoded.error());
    auto asset = std::make_shared<T>(std::move(*decoded));
    // Forget entries of assets nobody holds any more, so the table stays as small as the working set.
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.expired(); });
    loaded_[std::move(key)] = asset;
    return asset;
}

Result<std::shared_ptr<TextAsset>> AssetLoader::LoadText(const std::string& address, std::size_t maxBytes) {
    return LoadFile<TextAsset>(address, maxBytes, "text asset", [](auto& bytes, std::string name) {
        return TextAsset::FromBytes(bytes, std::move(name));
    });
}

Result<std::shared_ptr<Texture2D>> AssetLoader::LoadTexture(const std::string& address,
                                                            std::size_t maxBytes) {
    return LoadFile<Texture2D>(address, maxBytes, "texture", [](auto& bytes, std::string name) {
        return Texture2D::FromImage(bytes, std::move(name), Texture2D::Decode::OnFirstUse);
    });
}

Result<std::shared_ptr<AudioClip>> AssetLoader::LoadAudioClip(const std::string& address,
                                                              std::size_t maxBytes) {
    return LoadFile<AudioClip>(address, maxBytes, "audio clip", [](auto& bytes, std::string name) {
        return AudioClip::FromWav(bytes, std::move(name));
    });
}

Result<std::shared_ptr<Prefab>> AssetLoader::LoadPrefab(const std::string& address) {
    using R = Result<std::shared_ptr<Prefab>>;
    auto it = prefabs_.find(address);
    if (it == prefabs_.end()) return R::Failure("no prefab registered at \"" + address + "\"");
    // A map element stays in place when others are inserted, so the reference survives a builder
    // that registers further prefabs.
    PrefabEntry& entry = it->second;
    // Once the template is destroyed gameObject() is null, and the prefab is built anew.
    if (entry.built && entry.built->gameObject()) return entry.built;
    // The flag is set while the builder runs, so a builder that loads its own address gets a
    // failure instead of recursing without end.
    if (entry.building) return R::Failure("prefab \"" + address + "\" loads itself while being built");
    if (!Scene::HasCurrent()) return R::Failure("prefab \"" + address + "\" needs a running engine");
    // A copy: the builder may register this address again while it runs.
    PrefabBuilder build = entry.build;
    entry.building = true;
    GameObject& made = build(Scene::Current());
    entry.building = false;
    entry.built = std::make_shared<Prefab>(made);
    return entry.built;
}

}  // namespace engine
