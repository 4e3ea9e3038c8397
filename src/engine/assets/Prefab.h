#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

// A template GameObject registered by address; copies are made with Scene::Instantiate.
// The template lives in the scene, outside the live hierarchy; gameObject() is null once it has
// been destroyed.
class Prefab final : public Asset {
public:
    explicit Prefab(GameObject& templateObject) : Asset(templateObject.name()), template_(templateObject) {}

    GameObject* gameObject() const { return template_.get(); }

private:
    Handle<GameObject> template_;
};

}  // namespace engine
