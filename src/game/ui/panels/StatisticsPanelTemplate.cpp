/*
 * Builds the statistics dialog: a heading, four rows that pair a translated label with an empty
 * value text, and a close button. Each table row names the StatisticsPanel handle that receives
 * its value text, so the panel can reach the text without searching for objects.
 */
#include "game/ui/panels/StatisticsPanelTemplate.h"

#include "game/ui/StatisticsPanel.h"
#include "game/ui/panels/MenuParts.h"
#include "game/ui/panels/UiParts.h"

namespace splurge {

using namespace menuparts;
using namespace uiparts;

engine::GameObject& BuildStatisticsPanel(engine::Scene& scene, GameContext& context) {
    engine::GameObject& root = scene.CreateTemplate("StatisticsPanel");
    auto& panel = root.AddComponent<StatisticsPanel>(context);
    engine::GameObject& dialog = ModalDialog(root, panel, {1000, 760});
    engine::GameObject& heading = Child(dialog, "Heading");
    Centered(heading, {0, 290}, {900, 100});
    Translated(context, heading, "统计", 64, engine::TextAnchor::MiddleCenter, kGold);
    const struct {
        const char* name;
        const char* key;
        engine::Handle<engine::Text> StatisticsPanel::*value;
    } rows[] = {{"Notes", "撒出的钞票", &StatisticsPanel::notesText},
                {"Survival", "最长生存时间", &StatisticsPanel::survivalText},
                {"Games", "游戏局数", &StatisticsPanel::gamesText},
                {"Kills", "击杀数", &StatisticsPanel::killsText}};
    float y = 160;
    for (const auto& r : rows) {
        engine::GameObject& label = Child(dialog, std::string(r.name) + "Label");
        // Labels span x -480 to 100 and the right-aligned values 120 to 460, so the columns stay
        // 20 apart inside the dialog's edges at ±500.
        Centered(label, {-190, y}, {580, 80});
        Translated(context, label, r.key, 44, engine::TextAnchor::MiddleLeft, kPaleText).SetBestFit(true, 24);
        engine::GameObject& value = Child(dialog, std::string(r.name) + "Value");
        Centered(value, {290, y}, {340, 80});
        panel.*r.value = Label(value, "", 48, engine::TextAnchor::MiddleRight);
        // Rows sit at y 160, 60, -40 and -140. The last ends at -180, 50 above the top of the
        // close button at -230.
        y -= 100;
    }
    engine::Button& close =
        AddButton(context, dialog, "StatisticsClose", "关闭", kGrey, {0, -280}, {360, 100});
    close.onClick().AddListener(panel, &StatisticsPanel::Close);
    close.SetCancel(true);
    return root;
}

}  // namespace splurge
