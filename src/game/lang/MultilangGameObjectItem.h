#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"

namespace splurge {

// A scene object shown only while the game runs in `language`.
struct MultilangGameObjectItem {
    std::string language;
    engine::Handle<engine::GameObject> obj;

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"language", &MultilangGameObjectItem::language},
                          engine::Member{"obj", &MultilangGameObjectItem::obj}};
    }
};

}  // namespace splurge
