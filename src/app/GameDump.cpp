#include "app/GameDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/IconPanel.h"
#include "game/flow/MainUI.h"
#include "game/flow/SelectMode.h"
#include "game/flow/TitlePanel.h"
#include "game/online/CheckVersionUpdatePanel.h"
#include "game/online/OnlineConfigManager.h"
#include "game/online/OnlineConfigUIManager.h"
#include "game/scatter/Behavior.h"
#include "game/scatter/Hand.h"
#include "game/scatter/Money.h"
#include "game/ui/TextTipPanel.h"
#include "game/ui/UIPanelBase.h"

namespace splurge {
namespace {

// A panel is an object carrying a UIPanelBase (the panels loaded by name and the scene's own) or
// one of the scene panel components that are not UIPanelBase.
bool IsPanel(const engine::GameObject& g) {
    return g.GetComponent<UIPanelBase>() || g.GetComponent<SelectMode>() || g.GetComponent<TitlePanel>() ||
           g.GetComponent<MainUI>() || g.GetComponent<IconPanel>();
}

// `panels`: names of the panels active in the hierarchy, in scene order. `tips`: the messages of
// the tips on screen, from every tip panel in scene order, each panel's oldest first.
void FillPanels(engine::JsonObject& dump) {
    engine::JsonArray panels, tips;
    for (engine::GameObject* root : engine::Engine::Current().scene().roots()) {
        root->ForEachInHierarchy([&](engine::GameObject& g) {
            if (!g.activeInHierarchy()) return;
            if (IsPanel(g)) panels.emplace_back(g.name());
            if (auto* tipPanel = g.GetComponent<TextTipPanel>())
                for (std::string& tip : tipPanel->VisibleTips()) tips.emplace_back(std::move(tip));
        });
    }
    dump.Set("panels", engine::JsonValue(std::move(panels)));
    dump.Set("tips", engine::JsonValue(std::move(tips)));
}

// A 32-bit float as the number its shortest text shows (0.1, not 0.10000000149011612).
engine::JsonValue FloatValue(float f) {
    auto shown = engine::ParseDouble(engine::ToString(f));
    return engine::JsonValue(shown ? *shown : static_cast<double>(f));
}

engine::JsonValue TextOf(const engine::Handle<engine::Text>& text) {
    return text ? engine::JsonValue(text->text()) : engine::JsonValue();
}

// How close a held note must hang below its hand to count as following it.
constexpr float kNearHand = 0.25f;

// The controller's state that scripts check: the desk tap window, the button and its animation,
// the hands held by fingers (and whether each one's note has followed it), and the banknotes by
// template.
engine::JsonValue DeskState(const Behavior& behavior) {
    engine::JsonObject desk;
    desk.Set("clickDeskCount", engine::JsonValue(static_cast<int32_t>(behavior.clickDeskCount)));
    desk.Set("buttonDown", engine::JsonValue(behavior.isButtonDown()));
    desk.Set("buttonAnim",
             behavior.anim ? engine::JsonValue(behavior.anim->currentStateName()) : engine::JsonValue());
    engine::JsonArray hands;
    for (const auto& [finger, hand] : behavior.heldHands()) {
        engine::JsonObject h;
        h.Set("finger", engine::JsonValue(static_cast<int32_t>(finger)));
        const Money* note = hand ? hand->money.get() : nullptr;
        h.Set("note", note ? engine::JsonValue(note->gameObject().name()) : engine::JsonValue());
        const bool near = note && engine::Vector3::Distance(note->transform().position(),
                                                            hand->transform().position()) < kNearHand;
        h.Set("near", engine::JsonValue(near));
        hands.emplace_back(std::move(h));
    }
    desk.Set("hands", engine::JsonValue(std::move(hands)));
    engine::JsonObject kinds;
    for (const engine::Handle<Money>& m : behavior.moneys) {
        if (!m) continue;
        const std::string& name = m->gameObject().name();
        const engine::JsonValue* n = kinds.Find(name);
        kinds.Set(name, engine::JsonValue(static_cast<int32_t>(n ? n->asInt32() + 1 : 1)));
    }
    desk.Set("moneyKinds", engine::JsonValue(std::move(kinds)));
    return engine::JsonValue(std::move(desk));
}

// The desk toy's part: the offer in force, the texts of the title and the counter, the banknotes
// in the controller's list and whether the berserk mode is unlocked.
void FillDesk(engine::JsonObject& dump, const GameManager& gm) {
    engine::JsonObject pay;
    pay.Set("message", engine::JsonValue(gm.currentPay.message));
    pay.Set("price", FloatValue(gm.currentPay.price));
    pay.Set("unit", engine::JsonValue(gm.currentPay.unit));
    dump.Set("currentPay", engine::JsonValue(std::move(pay)));

    engine::JsonObject texts;
    texts.Set("payText", gm.titlePanel ? TextOf(gm.titlePanel->payText) : engine::JsonValue());
    texts.Set("customText", gm.titlePanel ? TextOf(gm.titlePanel->customText) : engine::JsonValue());
    texts.Set("price", gm.mainUI ? TextOf(gm.mainUI->price) : engine::JsonValue());
    texts.Set("pay", gm.mainUI ? TextOf(gm.mainUI->pay) : engine::JsonValue());
    for (const char* shoot :
         {"timeText", "bulletCountText", "levelText", "scoreText", "bastScoreText", "zidongAdTimeText"})
        texts.Set(shoot, engine::JsonValue());
    dump.Set("texts", engine::JsonValue(std::move(texts)));

    if (const Behavior* behavior = gm.behavior.get()) {
        dump.Set("moneys", engine::JsonValue(static_cast<int32_t>(behavior->moneys.size())));
        dump.Set("kuangBaoMod", engine::JsonValue(behavior->kuangBaoModOn()));
        dump.Set("desk", DeskState(*behavior));
    }
}

// `online`: the names on the online module's panel stack, bottom first, and the text of the
// topmost update panel; null while the module has not started.
void FillOnline(engine::JsonObject& dump) {
    const OnlineConfigMng::OnlineConfigManager* root = OnlineConfigMng::OnlineConfigManager::instance;
    if (!root || !root->uiManager) return;
    engine::JsonArray panels;
    engine::JsonValue updateText;
    for (const auto& panel : root->uiManager->panelStack) {
        if (!panel) continue;
        panels.emplace_back(panel->gameObject().name());
        if (auto* update = dynamic_cast<const OnlineConfigMng::CheckVersionUpdatePanel*>(panel.get());
            update && update->txt_UpdateText)
            updateText = engine::JsonValue(update->txt_UpdateText->text());
    }
    engine::JsonObject online;
    online.Set("panels", engine::JsonValue(std::move(panels)));
    online.Set("updateText", std::move(updateText));
    dump.Set("online", engine::JsonValue(std::move(online)));
}

}  // namespace

void FillGameDump(engine::JsonObject& dump) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    dump.Set("state", engine::JsonValue(GameStateName(gm->currentGameState)));
    dump.Set("gameMode", engine::JsonValue(static_cast<int32_t>(gm->gameMode)));
    dump.Set("clickCount", engine::JsonValue(static_cast<int32_t>(gm->clickCount)));
    FillPanels(dump);
    FillDesk(dump, *gm);
    FillOnline(dump);
}

}  // namespace splurge
