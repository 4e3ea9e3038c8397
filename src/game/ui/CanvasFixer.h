#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace splurge {

class GameContext;

// Keeps the 16:9 layout on screens narrower than 16:9: outside a running game the interface root
// shrinks to a centred 16:9 area as wide as the screen and black masks cover the remaining bands;
// while a game runs the interface uses the whole screen. A tall (portrait) screen is never fitted:
// the interface has a tall layout for it.
class CanvasFixer final : public engine::ComponentT<CanvasFixer> {
public:
    static constexpr float maxRate = 1.7582417f;  // 16 / 9.1: a little below 16:9

    explicit CanvasFixer(GameContext& context) : context_(&context) {}

    engine::Handle<engine::RectTransform> canvasRoot;
    std::vector<engine::Handle<engine::Image>> masks;

    // Fits once, and follows the game state from then on when that first fit was needed.
    void Init();
    void Refresh();

    void OnDestroy() override;

private:
    void Fit(engine::RectTransform& root);
    void OnStateChanged();
    bool IsGaming() const;

    GameContext* context_;
    bool isEnable = false;  // the fit was ever needed in this run

public:
    using Definition = CanvasFixer;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"canvasRoot", &CanvasFixer::canvasRoot},
                          engine::Member{"masks", &CanvasFixer::masks}};
    }
};

}  // namespace splurge
