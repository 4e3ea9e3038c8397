/*
 * Builds four UI panels below a given parent: the splash, the mode choice, the title screen with
 * its editor for a custom cost, and the counters shown during play. The builders create the child
 * objects, add the panel's component and store in its fields the parts it needs later. Components
 * that listen to buttons are added before those buttons are built, since the listeners name them.
 * Tall gives a part a second layout for tall screens. The splash, mode and counter panels are
 * returned inactive.
 */
#include "game/scene/FlowPanels.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "game/context/GameContext.h"
#include "game/flow/IconPanel.h"
#include "game/flow/MainUI.h"
#include "game/flow/SelectMode.h"
#include "game/flow/TitlePanel.h"
#include "game/lang/MutilangText.h"
#include "game/scatter/Behavior.h"
#include "game/ui/ButtonSetting.h"
#include "game/ui/panels/UiParts.h"

namespace splurge {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using namespace uiparts;

// `columns`: how much the field holds, a Chinese character taking two (so English words fit).
engine::InputField& AddField(GameContext& context, GameObject& parent, const char* name, const char* label,
                             float y, std::size_t columns) {
    // The caption spans x = -430 to -230 and the field -200 to 420, which leaves 30 units between
    // them. The same label serves as caption and as the hint inside the field.
    GameObject& caption = Child(parent, std::string(name) + "Label");
    Centered(caption, {-330, y}, {200, 90});
    Translated(context, caption, label, 40, TextAnchor::MiddleRight, kPaleText);

    GameObject& object = Child(parent, name);
    Centered(object, {110, y}, {620, 90});
    Fill(object, {0.95f, 0.95f, 0.97f}, true).SetCornerRadius(12);
    auto& field = object.AddComponent<engine::InputField>();
    // The limit counts columns and not characters: 24 columns hold 12 Chinese characters or 24
    // Latin letters.
    field.SetCharacterLimit(columns, engine::InputField::LimitCount::Columns);
    GameObject& text = Child(object, "Text");
    Centered(text, {0, 0}, {580, 80});
    engine::Text& shown = Label(text, "", 40, TextAnchor::MiddleLeft);
    shown.SetColor({0.1f, 0.1f, 0.12f});
    // The field needs its own text object to write into; the hint is a separate one, so both can
    // have their own colour.
    field.SetTextComponent(&shown);
    GameObject& hint = Child(object, "Placeholder");
    Centered(hint, {0, 0}, {580, 80});
    field.SetPlaceholder(&Translated(context, hint, label, 40, TextAnchor::MiddleLeft, {0.6f, 0.6f, 0.64f}));
    return field;
}

// One half of the mode selection, side by side on a wide screen and stacked on a tall one, with
// the mode's card in its middle.
engine::RectTransform& ModeHalf(GameContext& context, GameObject& band, SelectMode& select, const char* name,
                                const char* title, const char* line, bool first, Color color, int index) {
    // The half is an empty frame that takes its share of the band through its anchors, left or
    // right on a wide screen, upper or lower on a tall one. It is what the function returns, so a
    // slide moves the card and its texts with it.
    GameObject& half = Child(band, std::string(name) + "Half");
    engine::RectTransform& rect = Stretch(half);
    rect.SetAnchors({first ? 0.0f : 0.5f, 0}, {first ? 0.5f : 1.0f, 1});
    Tall(rect, Area({0, first ? 0.5f : 0.0f}, {1, first ? 1.0f : 0.5f}));
    GameObject& card = Child(half, name);
    Tall(Centered(card, {0, 0}, {720, 620}), At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 460}));
    Fill(card, color, true).SetCornerRadius(40);
    auto& button = card.AddComponent<engine::Button>();
    auto& sound = card.AddComponent<ButtonSetting>(context);
    sound.button = button;
    // The click has two listeners, one on ButtonSetting and one that passes on the mode. The index
    // is captured by value, because the listener outlives this call.
    button.onClick().AddListener(sound, &ButtonSetting::OnClick);
    button.onClick().AddListener(select, [index](SelectMode& s) { s.Select(index); });
    GameObject& heading = Child(card, "Title");
    Centered(heading, {0, 120}, {660, 140});
    Translated(context, heading, title, 84, TextAnchor::MiddleCenter).SetBestFit(true, 40);
    GameObject& text = Child(card, "Line");
    Centered(text, {0, -80}, {640, 160});
    Translated(context, text, line, 40, TextAnchor::MiddleCenter, {1, 1, 1, 0.85f}).SetBestFit(true, 24);
    return rect;
}

// Builds the editor as a child of the title panel and leaves it inactive. Its fields, preview text
// and root are stored in the TitlePanel, whose methods handle the confirm and cancel buttons.
void BuildCustomEditor(GameContext& context, GameObject& panelObject, TitlePanel& title) {
    GameObject& editor = Child(panelObject, "CustomEditor");
    title.custom = Centered(editor, {0, 0}, {1040, 760});
    Fill(editor, {0.12f, 0.13f, 0.18f, 0.97f}, true).SetCornerRadius(36);
    GameObject& heading = Child(editor, "Heading");
    Centered(heading, {0, 300}, {900, 100});
    Translated(context, heading, "自定义代价", 60, TextAnchor::MiddleCenter, kGold);

    // Rows are 110 apart and 90 high, leaving gaps of 20. The last ends at y = -95, the preview
    // fills -110 to -240 and the buttons -250 to -350, inside the editor's lower edge at -380. A
    // further row needs a taller editor.
    title.message = AddField(context, editor, "CustomMessage", "代价", 170, 24);
    title.price = AddField(context, editor, "CustomPrice", "数量", 60, 12);
    title.unit = AddField(context, editor, "CustomUnit", "单位", -50, 12);
    // A change in any of the three fields calls the same refresh. The listener drops the new text
    // it is given, so the method has to get the values by itself.
    for (auto* field : {title.message.get(), title.price.get(), title.unit.get()})
        field->onValueChanged().AddListener(
            title, [](TitlePanel& t, const std::string&) { t.RefreshCustomPreview(); });

    GameObject& preview = Child(editor, "Preview");
    Centered(preview, {0, -175}, {900, 130});
    title.customText = Label(preview, "", 44, TextAnchor::MiddleCenter);
    title.customText->SetColor(kGold);

    AddButton(context, editor, "CustomConfirm", "确定", kGreen, {-160, -300}, {280, 100})
        .onClick()
        .AddListener(title, &TitlePanel::ComfirmCustom);
    engine::Button& cancel =
        AddButton(context, editor, "CustomClose", "取消", kGrey, {160, -300}, {280, 100});
    cancel.onClick().AddListener(title, &TitlePanel::CloseCustom);
    cancel.SetCancel(true);
    editor.SetActive(false);
}

std::shared_ptr<engine::AnimatorController> SplashAnimation() {
    engine::AnimationClip grow;
    grow.name = "IconShow";
    grow.length = 0.8f;
    // Scales the logo from 0.8 past its full size to 1.04 at half a second, then back to 1 at 0.8
    // s, the clip's length. The track finds its target by the name "Logo" below the animator's
    // object, so that name must match the one in BuildSplash.
    grow.tracks.push_back(
        {"Logo", {}, {}, {{0, {0.8f, 0.8f, 1}}, {0.5f, {1.04f, 1.04f, 1}}, {0.8f, {1, 1, 1}}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip(grow);
    controller->AddState("IconShow", "IconShow");
    return controller;
}

}  // namespace

IconPanel& BuildSplash(GameContext& context, GameObject& parent) {
    GameObject& splash = Child(parent, "IconPanel");
    Stretch(splash);
    Fill(splash, {0.06f, 0.07f, 0.1f}, true);
    // Name and line are children of the logo, so the one scale track makes them grow together
    // while the background stays still.
    GameObject& logo = Child(splash, "Logo");
    Centered(logo, {0, 40}, {1000, 420});
    GameObject& name = Child(logo, "GameName");
    Centered(name, {0, 40}, {1000, 220});
    Translated(context, name, "挥金如土", 170, TextAnchor::MiddleCenter, kGold);
    GameObject& line = Child(logo, "Line");
    Centered(line, {0, -110}, {520, 8});
    Fill(line, kGold).SetCornerRadius(4);
    auto& animator = splash.AddComponent<engine::Animator>(SplashAnimation());
    // Unscaled time keeps the animation running at its own pace even if the game's time scale is
    // slowed or zero.
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    auto& panel = splash.AddComponent<IconPanel>(context);
    panel.anim = animator;
    splash.SetActive(false);
    return panel;
}

SelectMode& BuildSelectMode(GameContext& context, GameObject& parent) {
    GameObject& panel = Child(parent, "SelectMode");
    Stretch(panel);
    Fill(panel, {0.05f, 0.06f, 0.09f, 0.96f}, true);
    // Added before the cards and buttons, because their listeners are bound to it.
    auto& select = panel.AddComponent<SelectMode>(context);
    select.canvasGroup = panel.AddComponent<engine::CanvasGroup>();

    GameObject& heading = Child(panel, "GameName");
    Tall(Centered(heading, {0, 420}, {1200, 150}), At({0.5f, 1}, {0.5f, 1}, {0, -90}, {1000, 150}));
    Translated(context, heading, "挥金如土", 110, TextAnchor::MiddleCenter, kGold);

    // The halves rest at x = 0 of a band a little below the middle: showing slides them back there.
    GameObject& band = Child(panel, "Modes");
    auto& bandRect = engine::RectTransform::Ensure(band);
    // The band covers the lower nine tenths, so its middle lies at 0.45 of the height; a zero size
    // delta makes it fill its anchors exactly.
    bandRect.SetAnchors({0, 0}, {1, 0.9f});
    bandRect.SetSizeDelta({0, 0});
    // On a tall canvas of 1080 by 1920 this runs from about 230 to 1574, so each half is 672 high
    // and holds its card of 460. The buttons below end at 150 and stay clear of it.
    Tall(bandRect, Area({0, 0.12f}, {1, 0.82f}));
    // The last argument is the number passed to Select, 1 for scattering and 2 for shooting. It
    // does not follow from the order of the calls.
    select.leftMode = ModeHalf(context, band, select, "ModeScatter", "撒钱模式", "点按钮，把钱撒满桌子", true,
                               {0.78f, 0.52f, 0.1f, 0.95f}, 1);
    select.rightMode = ModeHalf(context, band, select, "ModeShoot", "射击模式", "把钞票装进枪里，活下去",
                                false, {0.25f, 0.38f, 0.7f, 0.95f}, 2);
    // The settings and the statistics, below the cards.
    engine::Button& settings =
        AddButton(context, panel, "ModeSettings", "设置", kGrey, {-180, -440}, {320, 100});
    settings.onClick().AddListener(select, [](SelectMode& s) { s.ShowPanel("SettingsPanel"); });
    // On a wide screen the two buttons are placed from the centre, on a tall one from the bottom
    // edge, so they stay below the band whatever the height.
    Tall(settings.rectTransform(), At({0.5f, 0}, {0.5f, 0}, {-200, 50}, {340, 100}));
    engine::Button& statistics =
        AddButton(context, panel, "ModeStatistics", "统计", kGrey, {180, -440}, {320, 100});
    statistics.onClick().AddListener(select, [](SelectMode& s) { s.ShowPanel("StatisticsPanel"); });
    Tall(statistics.rectTransform(), At({0.5f, 0}, {0.5f, 0}, {200, 50}, {340, 100}));
    panel.SetActive(false);
    return select;
}

// Builds the offer block, the column of buttons and the hidden editor, with their clicks bound to
// TitlePanel. Both blocks are stored in its fields as the parts that slide.
TitlePanel& BuildTitlePanel(GameContext& context, GameObject& parent) {
    GameObject& panel = Child(parent, "TitlePanel");
    Stretch(panel);
    panel.AddComponent<engine::CanvasGroup>();
    auto& title = panel.AddComponent<TitlePanel>(context);

    // The blocks slide along x between the same positions in both layouts; a tall screen puts the
    // offer above the buttons, each block centred (the anchors make up for the fixed x).
    GameObject& left = Child(panel, "TitleLeft");
    title.left = Pinned(left, {0, 0.5f}, {500, 0}, {820, 700});
    engine::RectTransform& leftRect = *title.left;
    // The pivot moves to the centre, so x = 500 is the middle of the block, which spans 90 to 910
    // on a wide screen.
    leftRect.SetPivot({0.5f, 0.5f});
    // The anchor is a fraction of the 1080 wide canvas: 40 + 500 = 540 puts the centre in the
    // middle while x stays 500 as in the wide layout.
    Tall(leftRect, At({40.0f / 1080, 1}, {0.5f, 1}, {500, -150}, {900, 600}));
    Fill(left, kCard, true).SetCornerRadius(36);
    GameObject& name = Child(left, "GameName");
    Tall(Centered(name, {0, 230}, {780, 150}), At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {780, 150}));
    Translated(context, name, "挥金如土", 110, TextAnchor::MiddleCenter, kGold);
    GameObject& pay = Child(left, "PayText");
    Tall(Centered(pay, {0, -70}, {760, 380}), At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -70}, {800, 360}));
    // Left empty here and reached through the panel's payText field.
    title.payText = Label(pay, "", 64, TextAnchor::MiddleCenter);
    title.payText->SetBestFit(true, 32);

    GameObject& right = Child(panel, "TitleRight");
    title.right = Pinned(right, {1, 0.5f}, {-50, 0}, {440, 700});
    // The same trick from the right edge: 810 - 50 = 760, less half the width of 440, gives 540.
    // Changing the x or the width means working out the anchor again.
    Tall(*title.right, At({810.0f / 1080, 0}, {1, 0}, {-50, 80}, {440, 640}));
    Fill(right, kCard, true).SetCornerRadius(36);
    const struct {
        const char* name;
        const char* key;
        Color color;
        void (TitlePanel::*action)();
    } buttons[] = {{"TitleStart", "开始撒钱", kGreen, &TitlePanel::StartGame},
                   {"TitleRandom", "换个代价", kBlue, &TitlePanel::GetRandomPay},
                   {"TitleFree", "白嫖", kBlue, &TitlePanel::GetFreePay},
                   {"TitleCustom", "自定义代价", kBlue, &TitlePanel::ClickCustom},
                   {"TitleBack", "返回", kGrey, &TitlePanel::Back}};
    // Five buttons from y = 250 down to -250 in steps of 125, each 104 high. The last one ends at
    // -302, inside the block's half height of 350, or 320 on a tall screen; a sixth would not fit.
    float y = 250;
    for (const auto& b : buttons) {
        AddButton(context, right, b.name, b.key, b.color, {0, y}, {380, 104})
            .onClick()
            .AddListener(title, b.action);
        y -= 125;
    }
    BuildCustomEditor(context, panel, title);
    return title;
}

// Needs the controller to exist already, because the berserk button calls Behavior directly; the
// back button goes to MainUI.
MainUI& BuildMainUI(GameContext& context, GameObject& parent, Behavior& behavior) {
    GameObject& panel = Child(parent, "MainUI");
    Stretch(panel);
    auto& counter = panel.AddComponent<MainUI>(context);

    // Two boxes in the upper corners, each a little under half of the narrowest canvas (1080 units).
    constexpr engine::Vector2 kBox{520, 200};
    // Both boxes sit flush in their corners: twice 520 is 1040, so 40 units stay free between them
    // at a width of 1080.
    GameObject& left = Child(panel, "CounterLeft");
    counter.left = Pinned(left, {0, 1}, {0, 0}, kBox);
    Fill(left, kCard);
    GameObject& thrown = Child(left, "Caption");
    Centered(thrown, {0, 58}, {480, 56});
    Translated(context, thrown, "已撒出", 34, TextAnchor::MiddleCenter, kPaleText);
    GameObject& money = Child(left, "Money");
    Centered(money, {0, -28}, {480, 110});
    // The amount starts empty; MainUI reaches it through this field, and the cost on the right
    // through pay.
    counter.price = Label(money, "", 72, TextAnchor::MiddleCenter);
    counter.price->SetColor(kGold);
    counter.price->SetBestFit(true, 28);

    GameObject& right = Child(panel, "CounterRight");
    counter.right = Pinned(right, {1, 1}, {0, 0}, kBox);
    Fill(right, kCard);
    GameObject& spent = Child(right, "Caption");
    Centered(spent, {0, 58}, {480, 56});
    Translated(context, spent, "花费", 34, TextAnchor::MiddleCenter, kPaleText);
    GameObject& cost = Child(right, "Pay");
    Centered(cost, {0, -28}, {480, 110});
    counter.pay = Label(cost, "", 44, TextAnchor::MiddleCenter);
    counter.pay->SetBestFit(true, 20);

    // The position given here is a placeholder; Pinned then sets the button 40 units in from the
    // lower left corner. The berserk button below is placed the same way at the lower right.
    engine::Button& back = AddButton(context, panel, "CounterBack", "返回", kGrey, {0, 0}, {240, 104});
    back.onClick().AddListener(counter, &MainUI::OnClickBack);
    Pinned(back.gameObject(), {0, 0}, {40, 40}, {240, 104});
    engine::Button& berserk = AddButton(context, panel, "Berserk", "狂暴模式", kRed, {0, 0}, {320, 110});
    berserk.onClick().AddListener(behavior, &Behavior::OnClickKuangBaoMod);
    Pinned(berserk.gameObject(), {1, 0}, {-40, 40}, {320, 110});
    panel.SetActive(false);
    return counter;
}

}  // namespace splurge
