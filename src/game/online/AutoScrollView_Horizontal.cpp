/*
 * Moves a scroll view on by one item at a time. Update counts the wait and starts a tween of the
 * normalized position; when it completes, OnSlideEnd reorders the children and returns to position
 * 0. `sliding` holds the wait while a tween runs, and OnEnable clears it with the timer, so each
 * enabling begins with a full wait.
 */
#include "game/online/AutoScrollView_Horizontal.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/LayoutRebuilder.h"

namespace splurge::OnlineConfigMng::Utilities {

void AutoScrollView_Horizontal::Awake() {
    scrollRect = gameObject().GetComponent<engine::ScrollRect>();
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
}

void AutoScrollView_Horizontal::OnEnable() {
    slideTimer = 0;
    sliding = false;
}

void AutoScrollView_Horizontal::OnDisable() {
    slide.Kill();
}

void AutoScrollView_Horizontal::Update() {
    // This also keeps the divisor below from being zero.
    if (totalItemNum < 2 || !scrollRect) return;
    if (!sliding) slideTimer += engine::Time::Current().deltaTime();
    if (slideTimer > slideNextTime) {
        slideTimer = 0;
        sliding = true;
        // With 5 items the target is 1 / 4 - 0.0012 * 5 = 0.244.
        const float target =
            1.0f / static_cast<float>(totalItemNum - 1) - 0.0012f * static_cast<float>(totalItemNum);
        engine::Handle<engine::ScrollRect> view = scrollRect;
        slide = engine::TweenManager::Current()
                    .To<float>(
                        *this, [view] { return view ? view->horizontalNormalizedPosition() : 0.0f; },
                        [view](float v) {
                            if (view) view->SetHorizontalNormalizedPosition(v);
                        },
                        target, 0.5f)
                    .SetEase(engine::Ease::OutQuint)
                    .OnComplete([this] { OnSlideEnd(); });
    }
}

void AutoScrollView_Horizontal::OnSlideEnd() {
    sliding = false;
    engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    if (!content) return;
    if (content->transform().childCount() > 0) content->transform().GetChild(0).SetAsLastSibling();
    // The layout is rebuilt at once, so that position 0 applies to the new child order.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    scrollRect->SetHorizontalNormalizedPosition(0);
}

}  // namespace splurge::OnlineConfigMng::Utilities
