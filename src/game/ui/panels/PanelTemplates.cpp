#include "game/ui/panels/PanelTemplates.h"

#include "game/ui/UIManager.h"
#include "game/ui/panels/CommonConfirmPanelTemplate.h"
#include "game/ui/panels/PausePanelTemplate.h"
#include "game/ui/panels/SettingsPanelTemplate.h"
#include "game/ui/panels/StatisticsPanelTemplate.h"
#include "game/ui/panels/TextTipPanelTemplate.h"
#include "game/ui/panels/UiParts.h"

namespace splurge {

void RegisterPanelTemplates(engine::AssetLoader& loader) {
    loader.RegisterPrefab(UIManager::PanelPath("TextTipPanel"), BuildTextTipPanel);
    loader.RegisterPrefab(UIManager::PanelPath("CommonConfirmPanel"), BuildCommonConfirmPanel);
    loader.RegisterPrefab(UIManager::PanelPath("PausePanel"), BuildPausePanel);
    loader.RegisterPrefab(UIManager::PanelPath("SettingsPanel"), BuildSettingsPanel);
    loader.RegisterPrefab(UIManager::PanelPath("StatisticsPanel"), BuildStatisticsPanel);
}

engine::GameObject& BuildSelectFrame(engine::Scene& scene) {
    engine::GameObject& frame = scene.CreateTemplate("SelectFrame");
    uiparts::Stretch(frame);
    uiparts::Fill(frame, {1, 0.85f, 0.2f, 0.35f});
    return frame;
}

}  // namespace splurge
