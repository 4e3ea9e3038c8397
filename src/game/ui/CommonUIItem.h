#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweenPlayer.h"

namespace splurge {

class CommonUIItem;

using NullCommonUIItemFunction = engine::Event<CommonUIItem& /*commonUIItem*/>;

// A generic holder of an item's parts, so that list entries and tips need no class of their own;
// what each entry means is up to the panel that uses the item. A pointer click on the item raises
// OnClickEvent.
class CommonUIItem final : public engine::ComponentT<CommonUIItem>, public engine::IPointerClickHandler {
public:
    std::vector<engine::Handle<engine::UITweenPlayer>> tweenPlayer;
    std::vector<engine::Handle<engine::Animator>> animators;
    std::vector<engine::Handle<engine::Text>> texts;
    std::vector<engine::Handle<engine::Image>> images;
    std::vector<engine::Handle<engine::Button>> buttons;
    std::vector<engine::Handle<engine::GameObject>> gameObjects;
    std::string message;
    int32_t id = 0;
    std::any objectValue;
    NullCommonUIItemFunction OnClickEvent;

    engine::RectTransform& rectTransform() const { return engine::RectTransform::Ensure(gameObject()); }

    void OnPointerClick(const engine::PointerEventData& e) override;

public:
    using Definition = CommonUIItem;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"tweenPlayer", &CommonUIItem::tweenPlayer},
                          engine::Member{"animators", &CommonUIItem::animators},
                          engine::Member{"texts", &CommonUIItem::texts},
                          engine::Member{"images", &CommonUIItem::images},
                          engine::Member{"buttons", &CommonUIItem::buttons},
                          engine::Member{"gameObjects", &CommonUIItem::gameObjects},
                          engine::Member{"message", &CommonUIItem::message}};
    }
};

}  // namespace splurge
