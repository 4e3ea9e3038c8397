/*
 * Ties each panel name to the function that builds its template and registers it under the address
 * that UIManager::PanelPath forms from the name. Registration itself builds nothing: the loader
 * receives a function to call with a scene. The selection frame is not in the table and has its
 * own build function.
 */
#include "game/ui/panels/PanelTemplates.h"

#include <utility>

#include "game/ui/UIManager.h"
#include "game/ui/panels/CommonConfirmPanelTemplate.h"
#include "game/ui/panels/PausePanelTemplate.h"
#include "game/ui/panels/SettingsPanelTemplate.h"
#include "game/ui/panels/StatisticsPanelTemplate.h"
#include "game/ui/panels/TextTipPanelTemplate.h"
#include "game/ui/panels/UiParts.h"

namespace splurge {

void RegisterPanelTemplates(engine::AssetLoader& loader, GameContext& context) {
    using Build = engine::GameObject& (*)(engine::Scene&, GameContext&);
    const std::pair<const char*, Build> panels[] = {{"TextTipPanel", BuildTextTipPanel},
                                                    {"CommonConfirmPanel", BuildCommonConfirmPanel},
                                                    {"PausePanel", BuildPausePanel},
                                                    {"SettingsPanel", BuildSettingsPanel},
                                                    {"StatisticsPanel", BuildStatisticsPanel}};
    // The builder is copied into the lambda because the table is gone once this function returns.
    // The context is held by reference, so it must outlive the loader's use of these
    // registrations.
    for (const auto& panel : panels)
        loader.RegisterPrefab(UIManager::PanelPath(panel.first),
                              [build = panel.second, &context](engine::Scene& scene) -> engine::GameObject& {
                                  return build(scene, context);
                              });
}

engine::GameObject& BuildSelectFrame(engine::Scene& scene) {
    engine::GameObject& frame = scene.CreateTemplate("SelectFrame");
    uiparts::Stretch(frame);
    uiparts::Fill(frame, {1, 0.85f, 0.2f, 0.35f});
    return frame;
}

}  // namespace splurge
