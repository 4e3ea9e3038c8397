#include "engine/assets/AssetLoader.h"

namespace engine {

void AssetLoader::Update() {}

}  // namespace engine
