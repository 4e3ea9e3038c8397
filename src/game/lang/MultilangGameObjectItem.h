#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace splurge {

// A scene object shown only while the game runs in `language`.
struct MultilangGameObjectItem {
    std::string language;
    engine::Handle<engine::GameObject> obj;
};

}  // namespace splurge
