#include "app/GameDump.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Mouse.h"
#include "engine/json/FieldAccess.h"
#include "engine/json/MembersJson.h"
#include "engine/render/Camera.h"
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
#include "game/online/InterfaceToOnlineConfigMng.h"
#include "game/online/OnlineConfigManager.h"
#include "game/online/OnlineConfigUIManager.h"
#include "game/scatter/Behavior.h"
#include "game/scatter/Hand.h"
#include "game/scatter/Money.h"
#include "game/services/DeviceShake.h"
#include "game/shoot/Enemy.h"
#include "game/shoot/ShootMode.h"
#include "game/shoot/ShootUI.h"
#include "game/ui/CommonUIItem.h"
#include "game/ui/TextTipPanel.h"
#include "game/ui/UIPanelBase.h"

namespace splurge {
namespace {

// A panel is an object carrying a UIPanelBase (the panels loaded by name and the scene's own) or
// one of the scene panel components that are not UIPanelBase.
bool IsPanel(const engine::GameObject& g, const ShootMode* shoot) {
    if (g.GetComponent<UIPanelBase>() || g.GetComponent<SelectMode>() || g.GetComponent<TitlePanel>() ||
        g.GetComponent<MainUI>() || g.GetComponent<IconPanel>() || g.GetComponent<ShootUI>())
        return true;
    return shoot && ((shoot->levelUpView && shoot->levelUpView->levelUpPanel.get() == &g) ||
                     shoot->gameOverPanel.get() == &g || shoot->teachPanel.get() == &g);
}

// `panels`: names of the panels active in the hierarchy, in scene order. `tips`: the messages of
// the tips on screen, from every tip panel in scene order, each panel's oldest first.
void FillPanels(engine::JsonObject& dump, const ShootMode* shoot) {
    engine::JsonArray panels, tips;
    for (engine::GameObject* root : engine::Engine::Current().scene().roots()) {
        root->ForEachInHierarchy([&](engine::GameObject& g) {
            if (!g.activeInHierarchy()) return;
            if (IsPanel(g, shoot)) panels.emplace_back(g.name());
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
// the hands held by fingers (where each is on the screen, in window pixels, and whether its note has
// followed it), and the banknotes by template.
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
        if (hand && engine::Camera::main()) {
            // Where the hand is on the screen: under the finger (or the mouse) that drags it.
            const engine::Vector3 p =
                engine::Camera::main()->WorldToScreenPoint(hand->transform().position());
            const engine::Vector2 at = engine::WindowPixels({p.x, p.y}, engine::Screen::Current().height());
            h.Set("at", engine::JsonValue(
                            engine::JsonArray{engine::JsonValue(static_cast<int32_t>(std::lround(at.x))),
                                              engine::JsonValue(static_cast<int32_t>(std::lround(at.y)))}));
        }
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
void FillDesk(engine::JsonObject& dump, const GameContext& context, const GameManager& gm) {
    dump.Set("currentPay", engine::MembersToJson(context.desk.currentPay, {FloatValue, {}}));

    engine::JsonObject texts;
    texts.Set("payText", gm.titlePanel ? TextOf(gm.titlePanel->payText) : engine::JsonValue());
    texts.Set("customText", gm.titlePanel ? TextOf(gm.titlePanel->customText) : engine::JsonValue());
    texts.Set("price", gm.mainUI ? TextOf(gm.mainUI->price) : engine::JsonValue());
    texts.Set("pay", gm.mainUI ? TextOf(gm.mainUI->pay) : engine::JsonValue());
    const ShootMode* shoot = gm.shootMode.get();
    texts.Set("timeText", shoot ? TextOf(shoot->timeText) : engine::JsonValue());
    const Gun* gun = shoot ? shoot->gun.get() : nullptr;
    const LevelUpView* levelUp = shoot ? shoot->levelUpView.get() : nullptr;
    texts.Set("bulletCountText", gun ? TextOf(gun->bulletCountText) : engine::JsonValue());
    texts.Set("levelText", levelUp ? TextOf(levelUp->levelText) : engine::JsonValue());
    texts.Set("scoreText", shoot ? TextOf(shoot->scoreText) : engine::JsonValue());
    texts.Set("bastScoreText", shoot ? TextOf(shoot->bastScoreText) : engine::JsonValue());
    texts.Set("zidongAdTimeText", shoot ? TextOf(shoot->zidongAdTimeText) : engine::JsonValue());
    dump.Set("texts", engine::JsonValue(std::move(texts)));

    if (const Behavior* behavior = gm.behavior.get()) {
        dump.Set("moneys", engine::JsonValue(static_cast<int32_t>(behavior->moneys.size())));
        dump.Set("kuangBaoMod", engine::JsonValue(behavior->kuangBaoModOn()));
        dump.Set("desk", DeskState(*behavior));
    }
}

engine::JsonValue FieldJson(const engine::FieldValue& v) {
    return std::visit(
        [](const auto& x) -> engine::JsonValue {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return engine::JsonValue();
            else if constexpr (std::is_same_v<T, float>)
                return FloatValue(x);
            else
                return engine::JsonValue(x);
        },
        v);
}

// A point on the ground as [x, z], to the centimetre.
engine::JsonValue GroundPlace(engine::Vector3 p) {
    engine::JsonArray place;
    place.emplace_back(std::round(p.x * 100) / 100.0);
    place.emplace_back(std::round(p.z * 100) / 100.0);
    return engine::JsonValue(std::move(place));
}

// Where the enemies that still walk or rise stand, as a player sees them on the field: the dying
// ones are left out.
engine::JsonValue EnemyPlaces(const ShootMode& mode) {
    engine::JsonArray places;
    std::vector<engine::ObjectId> listed;
    if (!mode.spawner) return engine::JsonValue(std::move(places));
    for (const auto& e : mode.spawner->enemys) {
        if (!e || e->isDie || !e->gameObject().activeInHierarchy() ||
            std::find(listed.begin(), listed.end(), e.id()) != listed.end())
            continue;
        listed.push_back(e.id());
        places.push_back(GroundPlace(e->transform().position()));
    }
    return engine::JsonValue(std::move(places));
}

// `shoot`: the shooting game's counters, live enemies and bullets in flight and every tunable value;
// null before the first game. `levelUp`: the rows of the open level-up panel, in order.
void FillShoot(engine::JsonObject& dump, const ShootMode& mode) {
    if (!mode.shootValue) return;
    engine::JsonObject shoot;
    shoot.Set("active", engine::JsonValue(mode.gameObject().activeInHierarchy()));
    const ShootRun& run = mode.run;
    shoot.Set("time", FloatValue(run.time));
    shoot.Set("bulletCount", FloatValue(run.bulletCount));
    shoot.Set("level", engine::JsonValue(static_cast<int32_t>(run.level)));
    shoot.Set("exp", FloatValue(run.exp));
    shoot.Set("nextLevelExp", engine::JsonValue(static_cast<int32_t>(run.nextLevelExp)));
    shoot.Set("enemies",
              engine::JsonValue(static_cast<int32_t>(mode.spawner ? mode.spawner->LiveEnemies() : 0)));
    shoot.Set("enemyPlaces", EnemyPlaces(mode));
    shoot.Set("bullets", engine::JsonValue(static_cast<int32_t>(mode.FlyingBullets())));
    if (mode.gun) {
        // The gun's yaw in (-180, 180], to a hundredth of a degree: frame-by-frame turning leaves
        // rounding noise below that.
        float yaw = mode.gun->transform().eulerAngles().y;
        if (yaw > 180) yaw -= 360;
        shoot.Set("gunAngle", engine::JsonValue(std::round(yaw * 100) / 100.0));
        shoot.Set("gunPlace", GroundPlace(mode.gun->transform().position()));
    }
    shoot.Set("isGameOver", engine::JsonValue(mode.isGameOver));
    shoot.Set("ziDongAdTime", FloatValue(mode.ziDongAdTime));
    engine::JsonObject values;
    const engine::FieldTable& fields = ShootValue::Fields();
    for (const engine::FieldDescriptor& f : fields.fields())
        if (auto v = fields.Read(mode.shootValue.get(), f.name())) values.Set(f.name(), FieldJson(*v));
    shoot.Set("values", engine::JsonValue(std::move(values)));
    dump.Set("shoot", engine::JsonValue(std::move(shoot)));

    const LevelUpView* view = mode.levelUpView.get();
    if (!view || !view->levelUpPanel || !view->levelUpPanel->activeInHierarchy()) return;
    engine::JsonArray rows;
    for (std::size_t i = 0; i < mode.levelUpConfigs.size() && i < view->levelUpUIItems.size(); ++i) {
        const CommonUIItem* item = view->levelUpUIItems[i].get();
        if (!item || !item->gameObject().activeInHierarchy()) continue;
        const LevelUpConfig& offer = mode.levelUpConfigs[i];
        engine::JsonObject row;
        row.Set("desc", item->texts.size() > 0 ? TextOf(item->texts[0]) : engine::JsonValue());
        row.Set("text", item->texts.size() > 1 ? TextOf(item->texts[1]) : engine::JsonValue());
        row.Set("available", engine::JsonValue(offer.AvailableAt(run.level)));
        row.Set("change", item->texts.size() > 2 ? TextOf(item->texts[2]) : engine::JsonValue());
        rows.emplace_back(std::move(row));
    }
    dump.Set("levelUp", engine::JsonValue(std::move(rows)));
}

// `online`: the names on the online module's panel stack, bottom first, and the text of the
// topmost update panel; null while the module has not started.
void FillOnline(engine::JsonObject& dump, const GameManager& gm) {
    const OnlineConfigMng::OnlineConfigManager* root =
        gm.onlineConfig ? gm.onlineConfig->onlineConfigManager() : nullptr;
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

void FillGameDump(engine::JsonObject& dump, const RunningGame& game) {
    const GameContext* context = game.context;
    const GameManager* gm = game.gameManager.get();
    if (!context || !gm) return;
    dump.Set("state", engine::JsonValue(GameStateName(context->currentGameState)));
    dump.Set("gameMode", engine::JsonValue(static_cast<int32_t>(context->gameMode)));
    dump.Set("clickCount", engine::JsonValue(static_cast<int32_t>(context->desk.clickCount)));
    FillPanels(dump, gm->shootMode.get());
    FillDesk(dump, *context, *gm);
    if (gm->shootMode) FillShoot(dump, *gm->shootMode);
    // The player's settings and totals as they are stored, and whether the window fills the screen.
    dump.Set("settings", engine::ToJsonValue(context->settingData));
    dump.Set("statistics", engine::ToJsonValue(context->statistics.data));
    dump.Set("language", engine::JsonValue(context->LanguageId()));
    dump.Set("fullScreen", engine::JsonValue(engine::Screen::Current().fullScreen()));
    dump.Set("canShake", engine::JsonValue(context->deviceShake->canShake()));
    dump.Set("frameTimeShown", engine::JsonValue(context->fpsDisplay && context->fpsDisplay->activeSelf()));
    FillOnline(dump, *gm);
}

}  // namespace splurge
