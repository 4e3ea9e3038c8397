#include "game/scene/ShootPanels.h"

#include "engine/assets/Texture2D.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/Touchpad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UITweenPlayer.h"
#include "game/context/GameContext.h"
#include "game/lang/MultilangGameObject.h"
#include "game/shoot/ShootMode.h"
#include "game/shoot/ShootUI.h"
#include "game/ui/CommonUIItem.h"
#include "game/ui/HideOrActiveByPlatform.h"
#include "game/ui/panels/UiParts.h"
#include "game/util/InputCanvasDPadAnim.h"

namespace splurge {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using namespace uiparts;

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kDialogFace{0.12f, 0.13f, 0.18f, 1};
constexpr Color kOfferPlate{0.22f, 0.42f, 0.75f};

// A one-pixel picture of one colour: an image showing it in white shows the colour, and a tint
// darkens it instead of replacing it.
std::shared_ptr<engine::Texture2D> Swatch(Color c, const char* name) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
    return std::make_shared<engine::Texture2D>(
        1, 1, std::vector<std::uint8_t>{byte(c.r), byte(c.g), byte(c.b), 255}, name);
}
constexpr float kPadWidth = 420;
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

// A full-screen panel that dims the game and takes the pointer, with an opaque card in its middle.
GameObject& Overlay(GameObject& parent, const char* name, engine::Vector2 cardSize, GameObject*& card) {
    GameObject& panel = Child(parent, name);
    Stretch(panel);
    Fill(panel, kDim, true);
    card = &Child(panel, "Card");
    Centered(*card, {0, 0}, cardSize);
    Fill(*card, kDialogFace, true).SetCornerRadius(36);
    panel.SetActive(false);
    return panel;
}

// A control that plays a rewarded video has no place in a channel sold by subscription.
void HideOnSubscription(const GameContext& context, GameObject& control) {
    control.AddComponent<HideOrActiveByPlatform>(context).notP2wHide = true;
}

// The touch controls: the touchpad that turns the gun in the lower left, below the death line as
// the camera shows it, and the fire button held in the lower right, clear of the load zone.
void BuildControls(GameContext& context, GameObject& ui, ShootMode& mode) {
    GameObject& pad = Child(ui, "Touchpad0");
    Pinned(pad, {0, 0}, {40, 40}, {kPadWidth, 300});
    Fill(pad, {1, 1, 1, 0.1f}, true).SetCornerRadius(40);
    pad.AddComponent<engine::Touchpad>().SetSensitivity(kPadSensitivity);
    GameObject& hint = Child(pad, "Label");
    Stretch(hint);
    constexpr Color kHintColor{1, 1, 1, 0.5f};
    Translated(context, hint, "拖动瞄准", 40, TextAnchor::MiddleCenter).SetColor(kHintColor);
    // The hint brightens while the pad is held and fades back once it is let go.
    engine::UITweenPlayerDef brighten;
    brighten.color = engine::UITweenTrack<Color>{kHintColor, {1, 1, 1, 0.9f}};
    auto& padAnim = hint.AddComponent<InputCanvasDPadAnim>();
    padAnim.tp = hint.AddComponent<engine::UITweenPlayer>(brighten);
    padAnim.key = pad.name();

    GameObject& shoot = Child(ui, "ShootButton");
    Pinned(shoot, {1, 0}, {-60, 50}, {240, 240});
    Fill(shoot, kRed, true).SetCornerRadius(120);
    auto& fire = shoot.AddComponent<engine::TouchButton>();
    engine::TouchButtonDef look;
    look.normalColor = kRed;
    look.pressedColor = {kRed.r * 0.7f, kRed.g * 0.7f, kRed.b * 0.7f, 1};
    fire.SetDef(look);
    fire.onDown().AddListener(mode, &ShootMode::ShootButtonDown);
    fire.onUp().AddListener(mode, &ShootMode::ShootButtonUp);
    GameObject& label = Child(shoot, "Label");
    Stretch(label);
    Translated(context, label, "射击", 56, TextAnchor::MiddleCenter).SetBestFit(true, 28);
}

// The heads-up display fits the narrowest canvas, 1080 units: level and experience on the left,
// the time with the ammunition below it in the middle, the end and automatic-mode buttons on the
// right, so that nothing covers the desk's money button and load zone below.
void BuildHud(GameContext& context, GameObject& ui, ShootMode& mode) {
    mode.timeText =
        ShownText(ui, "TimeText", {0.5f, 1}, {0, -20}, {320, 100}, 72, TextAnchor::MiddleCenter, kGold);
    LevelUpView& levelUp = *mode.levelUpView;
    levelUp.levelText = ShownText(ui, "LevelText", {0, 1}, {40, -24}, {300, 60}, 44, TextAnchor::MiddleLeft);
    GameObject& back = Child(ui, "ExpBarBack");
    Pinned(back, {0, 1}, {40, -96}, {300, 26});
    Fill(back, {0.2f, 0.22f, 0.28f, 0.9f}).SetCornerRadius(10);
    GameObject& bar = Child(back, "ExpBar");
    Stretch(bar);
    engine::Image& fill = Fill(bar, {0.35f, 0.85f, 0.45f});
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillAmount(0);
    levelUp.expBar = fill;
    mode.gun->bulletCountText =
        ShownText(ui, "BulletCount", {0.5f, 1}, {0, -120}, {300, 80}, 56, TextAnchor::MiddleCenter, kGold);

    engine::Button& end = AddButton(context, ui, "ShootEnd", "返回", kGrey, {0, 0}, {220, 96});
    Pinned(end.gameObject(), {1, 1}, {-40, -40}, {220, 96});
    end.onClick().AddListener(mode, &ShootMode::EndGame);
    engine::Button& automatic = AddButton(context, ui, "AutoMode", "自动模式", kBlue, {0, 0}, {320, 96}, 40);
    Pinned(automatic.gameObject(), {1, 1}, {-40, -156}, {320, 96});
    automatic.onClick().AddListener(mode, &ShootMode::OnClickZiDongAd);
    HideOnSubscription(context, automatic.gameObject());
    if (engine::Transform* label = automatic.transform().Find("Label"))
        mode.zidongAdTimeText = *label->gameObject().GetComponent<engine::Text>();

    BuildControls(context, ui, mode);
}

// The level-up offers, one row each: what the offer is, what taking it changes and how often it
// was taken (or from which level it can be). Texts shrink to fit their column.
void BuildLevelUp(GameContext& context, GameObject& ui, ShootMode& mode) {
    GameObject* card = nullptr;
    GameObject& panel = Overlay(ui, "LevelUpPanel", {1040, 1000}, card);
    GameObject& heading = Child(*card, "Heading");
    Centered(heading, {0, 444}, {980, 80});
    Translated(context, heading, "升级！选择一项强化", 52, TextAnchor::MiddleCenter, kGold)
        .SetBestFit(true, 28);

    GameObject& rows = Child(*card, "Rows");
    Centered(rows, {0, -40}, {1000, 880});
    auto& layout = rows.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(6);
    layout.SetChildAlignment(TextAnchor::UpperCenter);

    GameObject& row = Child(rows, "LevelUpItem0");
    Centered(row, {0, 0}, {1000, 58});
    // The controller tints the plate white when the offer can be taken and grey when not.
    engine::Image& plate = Fill(row, Color::white(), true);
    plate.SetPicture(Swatch(kOfferPlate, "OfferPlate"));
    plate.SetCornerRadius(14);
    auto& button = row.AddComponent<engine::Button>();
    auto& item = row.AddComponent<CommonUIItem>();
    const struct {
        const char* name;
        float x, width;
        int fontSize;
        TextAnchor alignment;
        Color color;
    } columns[] = {{"Desc", -265, 430, 30, TextAnchor::MiddleLeft, Color::white()},
                   {"Count", 370, 220, 28, TextAnchor::MiddleRight, kGold},
                   {"Change", 105, 290, 24, TextAnchor::MiddleLeft, {0.75f, 0.9f, 0.8f}}};
    for (const auto& c : columns) {
        GameObject& column = Child(row, c.name);
        Centered(column, {c.x, 0}, {c.width, 58});
        engine::Text& text = Label(column, "", c.fontSize, c.alignment);
        text.SetColor(c.color);
        text.SetBestFit(true, 14);
        item.texts.emplace_back(text);
    }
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
    engine::Button& revive =
        AddButton(context, *card, "Revive", "看视频复活", kGreen, {-210, -210}, {400, 110});
    revive.onClick().AddListener(mode, &ShootMode::OnClickAdRevirth);
    HideOnSubscription(context, revive.gameObject());
    AddButton(context, *card, "GameOverEnd", "结束", kGrey, {210, -210}, {340, 110})
        .onClick()
        .AddListener(mode, &ShootMode::EndGame);
    mode.gameOverPanel = panel;
}

void BuildTeach(GameContext& context, GameObject& ui, ShootMode& mode) {
    GameObject* card = nullptr;
    GameObject& panel = Overlay(ui, "TeachPanel", {1040, 760}, card);
    // The picture's captions are Chinese; every other language shows the English picture.
    GameObject& picture = Child(*card, "TeachImage");
    Centered(picture, {0, 60}, {960, 540});
    mode.teachImage = Fill(picture, Color::white());
    GameObject& pictureEn = Child(*card, "TeachImageEn");
    Centered(pictureEn, {0, 60}, {960, 540});
    mode.teachImageEn = Fill(pictureEn, Color::white());
    auto& language = card->AddComponent<MultilangGameObject>(*context.lang);
    language.mutilangGameObjectItems = {{"cn", picture}};
    language.other = pictureEn;
    engine::Button& gotIt = AddButton(context, *card, "TeachClose", "知道了", kGreen, {0, -300}, {340, 100});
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
