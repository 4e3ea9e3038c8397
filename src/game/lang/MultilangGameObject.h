#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/lang/MultilangGameObjectItem.h"

namespace splurge {

class MutilangManager;

// Each time it is enabled, and at each change of language while it is enabled, shows the items of
// the current language and hides the others; `other` is shown when no item is for the current
// language.
class MultilangGameObject final : public engine::ComponentT<MultilangGameObject> {
public:
    explicit MultilangGameObject(MutilangManager& lang) : lang_(&lang) {}

    std::vector<MultilangGameObjectItem> mutilangGameObjectItems;
    engine::Handle<engine::GameObject> other;

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Refresh();

    MutilangManager* lang_;
};

}  // namespace splurge
