#pragma once

#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace splurge {

class GameContext;
class GameManager;

// The mode selection panel: two halves, one per mode, that slide in after the splash and after
// every shooting game.
class SelectMode final : public engine::ComponentT<SelectMode> {
public:
    explicit SelectMode(GameContext& context) : context_(&context) {}

    engine::Handle<GameManager> gameManager;  // who enters the chosen mode
    engine::Handle<engine::RectTransform> leftMode;
    engine::Handle<engine::RectTransform> rightMode;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    // Slides the halves in from their rest places (taken on the first show) in real time.
    void Show();
    // Slides them out and switches the panel off.
    void Close();
    // Enters mode `index` (1 money-scatter, 2 shooting) and closes the panel.
    void Select(int index);
    // Shows a panel over the mode selection by name (the settings, the statistics).
    void ShowPanel(const std::string& name);

private:
    // Stops the running slides and fade, so that an earlier close cannot switch the panel off after
    // it was shown again.
    void StopTweens();

    GameContext* context_;
    bool alreadyShow = false;
    float leftPos = 0;
    float rightPos = 0;

public:
    using Definition = SelectMode;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"gameManager", &SelectMode::gameManager},
                          engine::Member{"leftMode", &SelectMode::leftMode},
                          engine::Member{"rightMode", &SelectMode::rightMode},
                          engine::Member{"canvasGroup", &SelectMode::canvasGroup}};
    }
};

}  // namespace splurge
