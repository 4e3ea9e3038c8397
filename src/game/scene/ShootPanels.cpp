#include "game/scene/ShootPanels.h"

#include "engine/assets/Texture2D.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/Touchpad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/context/GameContext.h"
#include "game/shoot/ShootMode.h"
#include "game/shoot/ShootUI.h"
#include "game/ui/CommonUIItem.h"
#include "game/ui/panels/UiParts.h"

namespace splurge {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using namespace uiparts;

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kOfferPlate{0.22f, 0.42f, 0.75f};

// A one-pixel picture of one colour: an image showing it in white shows the colour, and a tint
// darkens it instead of replacing it.
std::shared_ptr<engine::Texture2D> Swatch(Color c, const char* name) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
    return std::make_shared<engine::Texture2D>(
        1, 1, std::vector<std::uint8_t>{byte(c.r), byte(c.g), byte(c.b), 255}, name);
}
constexpr float kPadWidth = 500;
// A drag across the whole pad turns the gun by 100 degrees (20 degrees per axis unit).
constexpr float kPadSensitivity = 0.01f;

engine::Text& ShownText(GameObject& parent, const char* name, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size, int fontSize, TextAnchor alignment,
                        Color color = Color::white()) {
    GameObject& object = Child(parent, name);
    Pinned(object, anchor, position, size);
    engine::Text& text = Label(object, "", fontSize, alignment);
    text.SetColor(color);
    return text;
}

// A full-screen panel that dims the game and takes the pointer, with a card in its middle.
GameObject& Overlay(GameObject& parent, const char* name, engine::Vector2 cardSize, GameObject*& card) {
    GameObject& panel = Child(parent, name);
    Stretch(panel);
    Fill(panel, kDim, true);
    card = &Child(panel, "Card");
    Centered(*card, {0, 0}, cardSize);
    Fill(*card, {0.12f, 0.13f, 0.18f, 0.97f}, true).SetCornerRadius(36);
    panel.SetActive(false);
    return panel;
}

// The touch controls: the touchpad that turns the gun on the left, the fire button held on the right.
void BuildControls(GameContext& context, GameObject& ui, ShootMode& mode) {
    GameObject& pad = Child(ui, "Touchpad0");
    Pinned(pad, {0, 0}, {40, 170}, {kPadWidth, 380});
    Fill(pad, {1, 1, 1, 0.08f}, true).SetCornerRadius(40);
    pad.AddComponent<engine::Touchpad>().SetSensitivity(kPadSensitivity);
    GameObject& hint = Child(pad, "Label");
    Stretch(hint);
    Translated(context, hint, "拖动瞄准", 40, TextAnchor::MiddleCenter).SetColor({1, 1, 1, 0.45f});

    GameObject& shoot = Child(ui, "ShootButton");
    Pinned(shoot, {1, 0}, {-80, 60}, {260, 260});
    Fill(shoot, kRed, true).SetCornerRadius(130);
    auto& fire = shoot.AddComponent<engine::TouchButton>();
    engine::TouchButtonDef look;
    look.normalColor = kRed;
    look.pressedColor = {kRed.r * 0.7f, kRed.g * 0.7f, kRed.b * 0.7f, 1};
    fire.SetDef(look);
    fire.onDown().AddListener(mode, &ShootMode::ShootButtonDown);
    fire.onUp().AddListener(mode, &ShootMode::ShootButtonUp);
    GameObject& label = Child(shoot, "Label");
    Stretch(label);
    Translated(context, label, "射击", 60, TextAnchor::MiddleCenter);
}

void BuildHud(GameContext& context, GameObject& ui, ShootMode& mode) {
    mode.timeText =
        ShownText(ui, "TimeText", {0.5f, 1}, {0, -20}, {400, 100}, 72, TextAnchor::MiddleCenter, kGold);
    LevelUpView& levelUp = *mode.levelUpView;
    levelUp.levelText = ShownText(ui, "LevelText", {0, 1}, {40, -24}, {400, 60}, 44, TextAnchor::MiddleLeft);
    GameObject& back = Child(ui, "ExpBarBack");
    Pinned(back, {0, 1}, {40, -96}, {420, 26});
    Fill(back, {0.2f, 0.22f, 0.28f, 0.9f}).SetCornerRadius(10);
    GameObject& bar = Child(back, "ExpBar");
    Stretch(bar);
    engine::Image& fill = Fill(bar, {0.35f, 0.85f, 0.45f});
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillAmount(0);
    levelUp.expBar = fill;
    mode.gun->bulletCountText =
        ShownText(ui, "BulletCount", {0.5f, 0}, {-420, 30}, {400, 110}, 72, TextAnchor::MiddleCenter, kGold);

    engine::Button& end = AddButton(context, ui, "ShootEnd", "返回", kGrey, {0, 0}, {220, 96});
    Pinned(end.gameObject(), {1, 1}, {-40, -40}, {220, 96});
    end.onClick().AddListener(mode, &ShootMode::EndGame);
    engine::Button& automatic = AddButton(context, ui, "AutoMode", "自动模式", kBlue, {0, 0}, {320, 96}, 40);
    Pinned(automatic.gameObject(), {1, 1}, {-40, -156}, {320, 96});
    automatic.onClick().AddListener(mode, &ShootMode::OnClickZiDongAd);
    if (engine::Transform* label = automatic.transform().Find("Label"))
        mode.zidongAdTimeText = *label->gameObject().GetComponent<engine::Text>();

    BuildControls(context, ui, mode);
}

void BuildLevelUp(GameContext& context, GameObject& ui, ShootMode& mode) {
    GameObject* card = nullptr;
    GameObject& panel = Overlay(ui, "LevelUpPanel", {1180, 1010}, card);
    GameObject& heading = Child(*card, "Heading");
    Centered(heading, {0, 450}, {1100, 80});
    Translated(context, heading, "升级！选择一项强化", 52, TextAnchor::MiddleCenter, kGold);

    GameObject& rows = Child(*card, "Rows");
    Centered(rows, {0, -40}, {1120, 880});
    auto& layout = rows.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(6);
    layout.SetChildAlignment(TextAnchor::UpperCenter);

    GameObject& row = Child(rows, "LevelUpItem0");
    Centered(row, {0, 0}, {1100, 58});
    // The controller tints the plate white when the offer can be taken and grey when not.
    engine::Image& plate = Fill(row, Color::white(), true);
    plate.SetPicture(Swatch(kOfferPlate, "OfferPlate"));
    plate.SetCornerRadius(14);
    auto& button = row.AddComponent<engine::Button>();
    auto& item = row.AddComponent<CommonUIItem>();
    GameObject& desc = Child(row, "Desc");
    Centered(desc, {-300, 0}, {460, 58});
    item.texts.emplace_back(Label(desc, "", 32, TextAnchor::MiddleLeft));
    GameObject& count = Child(row, "Count");
    Centered(count, {420, 0}, {230, 58});
    item.texts.emplace_back(Label(count, "", 32, TextAnchor::MiddleRight));
    item.texts.back()->SetColor(kGold);
    // What taking the offer changes, "field: before → after".
    GameObject& change = Child(row, "Change");
    Centered(change, {115, 0}, {370, 58});
    item.texts.emplace_back(Label(change, "", 22, TextAnchor::MiddleLeft));
    item.texts.back()->SetColor({0.75f, 0.9f, 0.8f});
    item.images.emplace_back(plate);
    item.buttons.emplace_back(button);
    mode.levelUpView->levelUpUIItems.emplace_back(item);
    mode.levelUpView->levelUpPanel = panel;
}

void BuildGameOver(GameContext& context, GameObject& ui, ShootMode& mode) {
    GameObject* card = nullptr;
    GameObject& panel = Overlay(ui, "GameOverPanel", {960, 640}, card);
    GameObject& heading = Child(*card, "Heading");
    Centered(heading, {0, 220}, {900, 110});
    Translated(context, heading, "游戏结束", 84, TextAnchor::MiddleCenter, kRed);
    mode.scoreText =
        ShownText(*card, "ScoreText", {0.5f, 0.5f}, {0, 70}, {900, 90}, 56, TextAnchor::MiddleCenter);
    mode.bastScoreText = ShownText(*card, "BastScoreText", {0.5f, 0.5f}, {0, -30}, {900, 80}, 44,
                                   TextAnchor::MiddleCenter, kGold);
    AddButton(context, *card, "Revive", "看视频复活", kGreen, {-200, -210}, {340, 110})
        .onClick()
        .AddListener(mode, &ShootMode::OnClickAdRevirth);
    AddButton(context, *card, "GameOverEnd", "结束", kGrey, {200, -210}, {340, 110})
        .onClick()
        .AddListener(mode, &ShootMode::EndGame);
    mode.gameOverPanel = panel;
}

void BuildTeach(GameContext& context, GameObject& ui, ShootMode& mode) {
    GameObject* card = nullptr;
    GameObject& panel = Overlay(ui, "TeachPanel", {1400, 960}, card);
    GameObject& picture = Child(*card, "TeachImage");
    Centered(picture, {0, 60}, {1280, 720});
    mode.teachImage = Fill(picture, Color::white());
    engine::Button& gotIt = AddButton(context, *card, "TeachClose", "知道了", kGreen, {0, -390}, {340, 110});
    gotIt.onClick().AddListener(mode, &ShootMode::CloseTeachPanel);
    gotIt.SetCancel(true);
    mode.teachPanel = panel;
}

}  // namespace

void BuildShootUI(GameContext& context, GameObject& parent, ShootMode& mode) {
    GameObject& ui = Child(parent, "ShootUI");
    Stretch(ui);
    ui.AddComponent<ShootUI>();
    BuildHud(context, ui, mode);
    BuildLevelUp(context, ui, mode);
    BuildGameOver(context, ui, mode);
    BuildTeach(context, ui, mode);
    mode.shootUIGo = ui;
    ui.SetActive(false);
}

}  // namespace splurge
