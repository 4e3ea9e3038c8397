/*
 * Sizes, scales and centres a rectangle once, in Awake, from its parent's frame and the screen
 * width. Later changes of either are not followed.
 */
#include "game/ui/CanvasFix.h"

#include "engine/core/Application.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace splurge {

void CanvasFix::Awake() {
    const engine::GameObject* parent = gameObject().parent();
    const engine::Rect p = parent ? engine::RectTransform::FrameOf(*parent).rect : engine::Rect{};
    if (p.width <= 0 || p.height <= 0) {
        engine::Log::Error("CanvasFix on \"" + gameObject().name() +
                           "\" has no parent rectangle to fit into");
        return;
    }
    // Height in layout units: a 1080 by 1440 parent has a ratio of 1.33, below maxRate, and gets
    // about 1920; a 1080 by 2160 parent gets 2160.
    const float c = p.height / p.width < maxRate ? maxRate * 1080 : p.height * 1080 / p.width;
    auto& rect = engine::RectTransform::Ensure(gameObject());
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 1080);
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, c);
    // A parent 1440 high and a c of 1920 give 0.75, which is then divided by the screen width less
    // one pixel, in units of 1080; at 1081 pixels that divisor is 1.
    const float scale = (p.height / c) / ((static_cast<float>(engine::Screen::Current().width()) - 1) / 1080);
    rect.SetLocalScale({scale, scale, scale});
    // The UI places rectangles by their anchored position, so that is the rectangle's local position.
    rect.SetAnchoredPosition({0, 0});
    transform().SetLocalPosition({0, 0, 0});
    for (auto& bar : black)
        if (bar) bar->SetActive(true);
}

}  // namespace splurge
