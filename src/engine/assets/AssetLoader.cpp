#include "engine/assets/AssetLoader.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaxFileSize = 256u << 20;

Result<std::vector<std::uint8_t>> ReadFile(const std::string& file) {
    using R = Result<std::vector<std::uint8_t>>;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return R::Failure("no such file " + file);
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return R::Failure("cannot read " + file + ": " + ec.message());
    if (size > kMaxFileSize) return R::Failure(file + " is too large");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return R::Failure("cannot read " + file);
    return bytes;
}

// Asset names are file names without the extension.
std::string NameOf(const std::string& address) {
    return std::filesystem::path(address).stem().string();
}

}  // namespace

AssetLoader::AssetLoader(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

AssetLoader::~AssetLoader() = default;

Result<std::string> AssetLoader::ResolveFile(const std::string& address) const {
    Result<std::string> relative = paths_.Resolve(address);
    if (!relative) return relative;
    return (std::filesystem::path(assetsDir_) / *relative).string();
}

void AssetLoader::RegisterPrefab(std::string address, PrefabBuilder build) {
    prefabs_[std::move(address)] = PrefabEntry{std::move(build), nullptr, false};
}

void AssetLoader::Update() {
    if (requests_.empty() || updating_) return;  // a completion calling Update gets no nested pass
    updating_ = true;
    running_.swap(requests_);
    for (auto& request : running_) request();
    running_.clear();
    updating_ = false;
}

void AssetLoader::Warn(const std::string& error) {
    Log::Warning("AssetLoader: " + error);
}

template <class T, class Decode>
Result<std::shared_ptr<T>> AssetLoader::LoadFile(const std::string& address, const char* kind,
                                                 Decode decode) {
    using R = Result<std::shared_ptr<T>>;
    if (prefabs_.count(address)) return R::Failure("\"" + address + "\" is a prefab, not a " + kind);
    Result<std::string> file = ResolveFile(address);
    if (!file) return R::Failure(file.error());
    auto key = std::make_pair(std::string(kind), *file);
    if (auto it = loaded_.find(key); it != loaded_.end()) {
        if (auto live = it->second.lock()) return std::static_pointer_cast<T>(live);
    }
    Result<std::vector<std::uint8_t>> bytes = ReadFile(*file);
    if (!bytes)
        return R::Failure("cannot load " + std::string(kind) + " \"" + address + "\": " + bytes.error());
    Result<T> decoded = decode(*bytes, NameOf(address));
    if (!decoded)
        return R::Failure("cannot load " + std::string(kind) + " \"" + address + "\": " + decoded.error());
    auto asset = std::make_shared<T>(std::move(*decoded));
    // Forget entries of assets nobody holds any more, so the table stays as small as the working set.
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.expired(); });
    loaded_[std::move(key)] = asset;
    return asset;
}

Result<std::shared_ptr<TextAsset>> AssetLoader::LoadText(const std::string& address) {
    return LoadFile<TextAsset>(address, "text asset", [](auto& bytes, std::string name) {
        return TextAsset::FromBytes(bytes, std::move(name));
    });
}

Result<std::shared_ptr<Texture2D>> AssetLoader::LoadTexture(const std::string& address) {
    return LoadFile<Texture2D>(address, "texture", [](auto& bytes, std::string name) {
        return Texture2D::FromImage(bytes, std::move(name));
    });
}

Result<std::shared_ptr<AudioClip>> AssetLoader::LoadAudioClip(const std::string& address) {
    return LoadFile<AudioClip>(address, "audio clip", [](auto& bytes, std::string name) {
        return AudioClip::FromWav(bytes, std::move(name));
    });
}

Result<std::shared_ptr<Prefab>> AssetLoader::LoadPrefab(const std::string& address) {
    using R = Result<std::shared_ptr<Prefab>>;
    auto it = prefabs_.find(address);
    if (it == prefabs_.end()) return R::Failure("no prefab registered at \"" + address + "\"");
    PrefabEntry& entry = it->second;
    if (entry.built && entry.built->gameObject()) return entry.built;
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
