#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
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

private:
    void Refresh();

    MutilangManager* lang_;

public:
    using Definition = MultilangGameObject;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{
            engine::Member{"mutilangGameObjectItems", &MultilangGameObject::mutilangGameObjectItems},
            engine::Member{"other", &MultilangGameObject::other}};
    }
};

}  // namespace splurge
