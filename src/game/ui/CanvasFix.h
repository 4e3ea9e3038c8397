#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"

namespace splurge {

// Fits a rectangle laid out 1080 units wide into its parent when it is created: at least 16:9 tall,
// taller when the parent is, scaled to the parent's height; the bars in `black` are switched on.
class CanvasFix final : public engine::ComponentT<CanvasFix> {
public:
    static constexpr float maxRate = 1.7777778f;  // 16 / 9

    std::vector<engine::Handle<engine::GameObject>> black;

    void Awake() override;

public:
    using Definition = CanvasFix;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() { return std::tuple{engine::Member{"black", &CanvasFix::black}}; }
};

}  // namespace splurge
