#include "game/services/AntiManager.h"

namespace splurge {

std::shared_ptr<AntiManager> AntiManager::GetAntiManager(const std::string&) {
    auto manager = std::make_shared<AntiManagerForNoAnti>();
    manager->Init();
    return manager;
}

}  // namespace splurge
