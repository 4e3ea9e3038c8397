#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace splurge::OnlineConfigMng::Utilities {

// Turns the horizontal scroll view on its object into a carousel: every slideNextTime seconds it
// scrolls one item on, then moves the first item to the end and starts again from the left, so it
// runs without end.
class AutoScrollView_Horizontal final : public engine::ComponentT<AutoScrollView_Horizontal> {
public:
    float slideNextTime = 5;
    int32_t totalItemNum = 0;

    void Awake() override;
    void OnEnable() override;
    // An advance cut short by switching the carousel off is dropped with its wait.
    void OnDisable() override;
    void Update() override;

private:
    void OnSlideEnd();

    engine::Handle<engine::ScrollRect> scrollRect;
    float slideTimer = 0;
    bool sliding = false;
    engine::Tween slide;

public:
    using Definition = AutoScrollView_Horizontal;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"slideNextTime", &AutoScrollView_Horizontal::slideNextTime},
                          engine::Member{"scrollRect", &AutoScrollView_Horizontal::scrollRect}};
    }
};

}  // namespace splurge::OnlineConfigMng::Utilities
