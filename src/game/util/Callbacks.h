#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace splurge {

// Multicast callback types: handlers are added and removed and run in the order they were added.
using VoidNullFunction = engine::Event<>;
using VoidIntFunction = engine::Event<int>;
using VoidStringFunction = engine::Event<const std::string&>;
using VoidGameObjectFunction = engine::Event<engine::GameObject*>;
using VideoAdCallBack = engine::Event<bool>;

}  // namespace splurge
