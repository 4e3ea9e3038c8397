#include "game/scene/FlowPanels.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "game/context/GameContext.h"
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

engine::InputField& AddField(GameContext& context, GameObject& parent, const char* name, const char* label,
                             float y, std::size_t limit) {
    GameObject& caption = Child(parent, std::string(name) + "Label");
    Centered(caption, {-330, y}, {200, 90});
    Translated(context, caption, label, 40, TextAnchor::MiddleRight, kPaleText);

    GameObject& object = Child(parent, name);
    Centered(object, {110, y}, {620, 90});
    Fill(object, {0.95f, 0.95f, 0.97f}, true).SetCornerRadius(12);
    auto& field = object.AddComponent<engine::InputField>();
    field.SetCharacterLimit(limit);
    GameObject& text = Child(object, "Text");
    Centered(text, {0, 0}, {580, 80});
    engine::Text& shown = Label(text, "", 40, TextAnchor::MiddleLeft);
    shown.SetColor({0.1f, 0.1f, 0.12f});
    field.SetTextComponent(&shown);
    GameObject& hint = Child(object, "Placeholder");
    Centered(hint, {0, 0}, {580, 80});
    field.SetPlaceholder(&Translated(context, hint, label, 40, TextAnchor::MiddleLeft, {0.6f, 0.6f, 0.64f}));
    return field;
}

engine::RectTransform& ModeCard(GameContext& context, GameObject& panel, SelectMode& select, const char* name,
                                const char* title, const char* line, float x, Color color, int index) {
    GameObject& card = Child(panel, name);
    engine::RectTransform& rect = Centered(card, {x, 0}, {720, 620});
    Fill(card, color, true).SetCornerRadius(40);
    card.AddComponent<engine::Button>().onClick().AddListener(select,
                                                              [index](SelectMode& s) { s.Select(index); });
    GameObject& heading = Child(card, "Title");
    Centered(heading, {0, 120}, {660, 140});
    Translated(context, heading, title, 84, TextAnchor::MiddleCenter);
    GameObject& text = Child(card, "Line");
    Centered(text, {0, -80}, {640, 160});
    Translated(context, text, line, 40, TextAnchor::MiddleCenter, {1, 1, 1, 0.85f});
    return rect;
}

void BuildCustomEditor(GameContext& context, GameObject& panelObject, TitlePanel& title) {
    GameObject& editor = Child(panelObject, "CustomEditor");
    title.custom = Centered(editor, {0, 0}, {1040, 760});
    Fill(editor, {0.12f, 0.13f, 0.18f, 0.97f}, true).SetCornerRadius(36);
    GameObject& heading = Child(editor, "Heading");
    Centered(heading, {0, 300}, {900, 100});
    Translated(context, heading, "自定义代价", 60, TextAnchor::MiddleCenter, kGold);

    title.message = AddField(context, editor, "CustomMessage", "代价", 170, 12);
    title.price = AddField(context, editor, "CustomPrice", "数量", 60, 12);
    title.unit = AddField(context, editor, "CustomUnit", "单位", -50, 6);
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

}  // namespace

SelectMode& BuildSelectMode(GameContext& context, GameObject& parent) {
    GameObject& panel = Child(parent, "SelectMode");
    Stretch(panel);
    Fill(panel, {0.05f, 0.06f, 0.09f, 0.92f}, true);
    auto& select = panel.AddComponent<SelectMode>(context);
    select.canvasGroup = panel.AddComponent<engine::CanvasGroup>();

    GameObject& heading = Child(panel, "GameName");
    Centered(heading, {0, 420}, {1200, 150});
    Translated(context, heading, "挥金如土", 110, TextAnchor::MiddleCenter, kGold);

    // The halves rest at y = 0 of a band a little below the middle: showing puts them back at y = 0.
    GameObject& band = Child(panel, "Modes");
    auto& bandRect = engine::RectTransform::Ensure(band);
    bandRect.SetAnchors({0, 0}, {1, 0.9f});
    bandRect.SetSizeDelta({0, 0});
    select.leftMode = ModeCard(context, band, select, "ModeScatter", "撒钱模式", "点按钮，把钱撒满桌子", -420,
                               {0.78f, 0.52f, 0.1f, 0.95f}, 1);
    select.rightMode = ModeCard(context, band, select, "ModeShoot", "射击模式", "把钞票装进枪里，活下去", 420,
                                {0.25f, 0.38f, 0.7f, 0.95f}, 2);
    // The settings and the statistics, below the cards.
    AddButton(context, panel, "ModeSettings", "设置", kGrey, {-180, -440}, {320, 100})
        .onClick()
        .AddListener(select, [](SelectMode& s) { s.ShowPanel("SettingsPanel"); });
    AddButton(context, panel, "ModeStatistics", "统计", kGrey, {180, -440}, {320, 100})
        .onClick()
        .AddListener(select, [](SelectMode& s) { s.ShowPanel("StatisticsPanel"); });
    panel.SetActive(false);
    return select;
}

TitlePanel& BuildTitlePanel(GameContext& context, GameObject& parent) {
    GameObject& panel = Child(parent, "TitlePanel");
    Stretch(panel);
    panel.AddComponent<engine::CanvasGroup>();
    auto& title = panel.AddComponent<TitlePanel>(context);

    GameObject& left = Child(panel, "TitleLeft");
    title.left = Pinned(left, {0, 0.5f}, {500, 0}, {820, 700});
    engine::RectTransform& leftRect = *title.left;
    leftRect.SetPivot({0.5f, 0.5f});
    Fill(left, kCard).SetCornerRadius(36);
    GameObject& name = Child(left, "GameName");
    Centered(name, {0, 230}, {780, 150});
    Translated(context, name, "挥金如土", 110, TextAnchor::MiddleCenter, kGold);
    GameObject& pay = Child(left, "PayText");
    Centered(pay, {0, -70}, {760, 380});
    title.payText = Label(pay, "", 64, TextAnchor::MiddleCenter);

    GameObject& right = Child(panel, "TitleRight");
    title.right = Pinned(right, {1, 0.5f}, {-50, 0}, {440, 700});
    Fill(right, kCard).SetCornerRadius(36);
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

MainUI& BuildMainUI(GameContext& context, GameObject& parent, Behavior& behavior) {
    GameObject& panel = Child(parent, "MainUI");
    Stretch(panel);
    auto& counter = panel.AddComponent<MainUI>(context);

    GameObject& left = Child(panel, "CounterLeft");
    counter.left = Pinned(left, {0, 1}, {0, 0}, {560, 210});
    Fill(left, kCard);
    GameObject& thrown = Child(left, "Caption");
    Centered(thrown, {0, 60}, {520, 60});
    Translated(context, thrown, "已撒出", 36, TextAnchor::MiddleCenter, kPaleText);
    GameObject& money = Child(left, "Money");
    Centered(money, {0, -30}, {520, 110});
    counter.price = Label(money, "", 76, TextAnchor::MiddleCenter);
    counter.price->SetColor(kGold);

    GameObject& right = Child(panel, "CounterRight");
    counter.right = Pinned(right, {1, 1}, {0, 0}, {560, 210});
    Fill(right, kCard);
    GameObject& spent = Child(right, "Caption");
    Centered(spent, {0, 60}, {520, 60});
    Translated(context, spent, "花费", 36, TextAnchor::MiddleCenter, kPaleText);
    GameObject& cost = Child(right, "Pay");
    Centered(cost, {0, -30}, {540, 110});
    counter.pay = Label(cost, "", 48, TextAnchor::MiddleCenter);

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
