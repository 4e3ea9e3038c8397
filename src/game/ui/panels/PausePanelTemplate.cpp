/*
 * Builds the pause menu: a heading and a column of four buttons, each bound straight to a
 * PausePanel method. A table drives the loop, so a button is added or moved by editing its row.
 */
#include "game/ui/panels/PausePanelTemplate.h"

#include "game/ui/PausePanel.h"
#include "game/ui/panels/MenuParts.h"
#include "game/ui/panels/UiParts.h"

namespace splurge {

using namespace menuparts;
using namespace uiparts;

engine::GameObject& BuildPausePanel(engine::Scene& scene, GameContext& context) {
    engine::GameObject& root = scene.CreateTemplate("PausePanel");
    auto& panel = root.AddComponent<PausePanel>(context);
    engine::GameObject& dialog = ModalDialog(root, panel, {760, 820});
    engine::GameObject& heading = Child(dialog, "Heading");
    Centered(heading, {0, 310}, {700, 110});
    Translated(context, heading, "暂停", 72, engine::TextAnchor::MiddleCenter, kGold);
    const struct {
        const char* name;
        const char* key;
        engine::Color color;
        void (PausePanel::*action)();
    } buttons[] = {{"PauseResume", "继续游戏", kGreen, &PausePanel::OnClickResume},
                   {"PauseSettings", "设置", kBlue, &PausePanel::OnClickSettings},
                   {"PauseHome", "返回模式选择", kBlue, &PausePanel::OnClickHome},
                   {"PauseQuit", "退出游戏", kRed, &PausePanel::OnClickQuit}};
    // Button centres fall at 150, 10, -130 and -270. The last button ends at -325, inside the
    // dialog's lower edge at -410; a fifth, centred at -410, would need a taller dialog.
    float y = 150;
    for (const auto& b : buttons) {
        engine::Button& button = AddButton(context, dialog, b.name, b.key, b.color, {0, y}, {560, 110});
        button.onClick().AddListener(panel, b.action);
        // The back key resumes, as this button does.
        button.SetCancel(b.action == &PausePanel::OnClickResume);
        y -= 140;
    }
    return root;
}

}  // namespace splurge
