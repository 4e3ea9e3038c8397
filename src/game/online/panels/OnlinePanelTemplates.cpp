/*
 * Builds the module's canvas and its three panels in code, as templates that the asset loader can
 * hand out like prefabs. Registration only stores the build functions together with the language;
 * a builder then makes the object tree, adds the panel component, fills its handles and ties the
 * buttons to its methods. Texts that depend on online data start empty. The title's button is
 * different: it is built straight into a given parent and tied to the host.
 */
#include "game/online/panels/OnlinePanelTemplates.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuild.h"
#include "game/online/AutoScrollView_Horizontal.h"
#include "game/online/CheckVersionUpdatePanel.h"
#include "game/online/InterfaceToOnlineConfigMng.h"
#include "game/online/MultiAppRecommend_FloatingPanel.h"
#include "game/online/MultiAppRecommend_ListPanel.h"
#include "game/online/OnlineConfigManager.h"
#include "game/online/RecommendAppItem.h"
#include "game/online/panels/OnlineTexts.h"

namespace splurge {
namespace OnlineConfigMng {
namespace {

using namespace engine::uibuild;

// The game's dialog look (see menuparts), each dialog at most 1040 units a side.
constexpr engine::Color kDim{0, 0, 0, 0.55f};
constexpr engine::Color kDialog{0.12f, 0.13f, 0.18f, 1};
constexpr float kDialogCorner = 36;
constexpr engine::Color kGreen{0.25f, 0.68f, 0.35f};
constexpr engine::Color kGrey{0.45f, 0.47f, 0.52f};
constexpr engine::Color kBlue{0.2f, 0.45f, 0.85f};
// Above the game's interface, below nothing else of the game.
constexpr int kCanvasSortOrder = 10;

// Makes a button from two objects: a filled, rounded body that takes the clicks and a child
// stretched over it for the label. `position` is relative to the parent's centre, unless a layout
// group on the parent places the button.
engine::Button& AddButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                          engine::Vector2 size, engine::Color color, const std::string& label,
                          int fontSize = 40) {
    engine::GameObject& object = Child(parent, name);
    Centered(object, position, size);
    Fill(object, color, true).SetCornerRadius(18);
    auto& button = object.AddComponent<engine::Button>();
    engine::GameObject& text = Child(object, "Label");
    Stretch(text);
    // Best fit lets a long label shrink instead of running over the button's edge.
    Label(text, label, fontSize, engine::TextAnchor::MiddleCenter).SetBestFit(true, 20);
    return button;
}

// Takes no language, as the canvas holds no text; the panels are added under it when they are
// opened.
engine::GameObject& BuildCanvas(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateTemplate("OnlineConfigCanvas");
    root.AddComponent<engine::Canvas>().SetSortOrder(kCanvasSortOrder);
    return root;
}

// The update dialog: a dimmed full-screen root with a 1000 by 700 box holding title, notes and two
// buttons. From the centre, the title spans 225 to 315, the notes -160 to 200 and the button row
// -320 to -200, so they do not overlap.
engine::GameObject& BuildCheckVersionUpdatePanel(engine::Scene& scene, const std::string& language) {
    engine::GameObject& root = scene.CreateTemplate("CheckVersionUpdatePanel");
    Stretch(root);
    Fill(root, kDim, true);  // modal: the game below takes no pointer
    auto& panel = root.AddComponent<CheckVersionUpdatePanel>();

    engine::GameObject& dialog = Child(root, "Dialog");
    Centered(dialog, {0, 0}, {1000, 700});
    Fill(dialog, kDialog, true).SetCornerRadius(kDialogCorner);
    engine::GameObject& title = Child(dialog, "Title");
    Centered(title, {0, 270}, {920, 90});
    Label(title, OnlineText(language, "newVersion"), 56, engine::TextAnchor::MiddleCenter);
    engine::GameObject& notes = Child(dialog, "txt_UpdateText");
    Centered(notes, {0, 20}, {900, 360});
    // Left empty in the template; the handle gives the panel component access to the text.
    panel.txt_UpdateText = Label(notes, "", 40, engine::TextAnchor::UpperLeft);

    engine::GameObject& row = Child(dialog, "Buttons");
    Centered(row, {0, -260}, {920, 120});
    // The group places the buttons, which is why both are given position {0, 0}. Two widths of 340
    // and the gap of 80 take 760 of the row's 920 units.
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(80);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    panel.btn_DontUpdate =
        AddButton(row, "btn_DontUpdate", {0, 0}, {340, 110}, kGrey, OnlineText(language, "dontUpdate"));
    panel.btn_Update =
        AddButton(row, "btn_Update", {0, 0}, {340, 110}, kGreen, OnlineText(language, "update"));
    panel.btn_DontUpdate->onClick().AddListener(panel, &CheckVersionUpdatePanel::OnClickDontUpdate);
    panel.btn_DontUpdate->SetCancel(true);  // hidden when the update cannot be declined
    panel.btn_Update->onClick().AddListener(panel, &CheckVersionUpdatePanel::OnClickUpdate);
    return root;
}

// An icon, a name and an introduction, stacked from the top of `card`.
void AddAppTexts(engine::GameObject& card, float width, engine::Handle<engine::Image>& icon,
                 engine::Handle<engine::Text>& name, engine::Handle<engine::Text>& intro) {
    // The positions count from the card's centre and serve both the floating panel and the list's
    // card. Only the text width differs, 420 or 860, to suit the width of the card.
    engine::GameObject& iconObject = Child(card, "img_AppIcon");
    Centered(iconObject, {0, 150}, {240, 240});
    icon = Fill(iconObject, engine::Color::white());
    engine::GameObject& nameObject = Child(card, "txt_AppName");
    Centered(nameObject, {0, -20}, {width, 70});
    name = Label(nameObject, "", 44, engine::TextAnchor::MiddleCenter);
    engine::GameObject& introObject = Child(card, "txt_AppIntro");
    Centered(introObject, {0, -120}, {width, 120});
    intro = Label(introObject, "", 30, engine::TextAnchor::UpperCenter);
}

// The small promotion card. Its root is the box itself, without the stretched dim layer of the two
// dialogs, so it covers only its own 460 by 680 units.
engine::GameObject& BuildFloatingPanel(engine::Scene& scene, const std::string& language) {
    engine::GameObject& root = scene.CreateTemplate("MultiAppRecommend_FloatingPanel");
    // Floats at the left edge, over the offer's text; the title's buttons stay usable.
    auto& floating = engine::RectTransform::Ensure(root);
    // Anchor and pivot both sit at the middle of the left edge, so the position {40, 0} below is
    // the gap between the screen's edge and the card, whatever the screen's width.
    floating.SetAnchors({0, 0.5f}, {0, 0.5f});
    floating.SetPivot({0, 0.5f});
    floating.SetAnchoredPosition({40, 0});
    floating.SetSizeDelta({460, 680});
    Fill(root, kDialog, true).SetCornerRadius(kDialogCorner);
    auto& panel = root.AddComponent<MultiAppRecommend_FloatingPanel>();
    AddAppTexts(root, 420, panel.img_AppIcon, panel.txt_AppName, panel.txt_AppIntro);
    // The lower buttons share a row: this one spans -200 to 0 across and the next 20 to 200,
    // within the card's half width of 230. Their tops at -225 stay below the introduction, which
    // ends at -180.
    auto& get =
        AddButton(root, "btn_GetApp", {-100, -270}, {200, 90}, kGreen, OnlineText(language, "getApp"), 36);
    get.onClick().AddListener(panel, &MultiAppRecommend_FloatingPanel::OnClickApp);
    auto& more =
        AddButton(root, "btn_MoreApps", {110, -270}, {180, 90}, kBlue, OnlineText(language, "moreApps"), 36);
    more.onClick().AddListener(panel, &MultiAppRecommend_FloatingPanel::OnClickMoreApps);
    panel.btn_MoreApps = more;
    // Sits flush in the upper right corner: 195 + 35 is the half width 230, and 305 + 35 the half
    // height 340.
    panel.btn_Close = AddButton(root, "btn_Close", {195, 305}, {70, 70}, kGrey, "×", 48);
    panel.btn_Close->onClick().AddListener(panel, &MultiAppRecommend_FloatingPanel::Close);
    return root;
}

// The full list: a modal dialog around a horizontal scroll view whose content starts with a single
// card. That card is the model which SetApps fills for the first app and copies for the others, so
// it has to be complete here, click listener included.
engine::GameObject& BuildListPanel(engine::Scene& scene, const std::string& language) {
    // Shared by the view, the content's starting size and the card. They have to stay equal, or a
    // card would no longer fill exactly one page.
    constexpr engine::Vector2 kPage{900, 520};
    engine::GameObject& root = scene.CreateTemplate("MultiAppRecommend_ListPanel");
    Stretch(root);
    Fill(root, kDim, true);
    auto& panel = root.AddComponent<MultiAppRecommend_ListPanel>();
    engine::GameObject& dialog = Child(root, "Dialog");
    Centered(dialog, {0, 0}, {1000, 760});
    Fill(dialog, kDialog, true).SetCornerRadius(kDialogCorner);
    engine::GameObject& title = Child(dialog, "Title");
    Centered(title, {0, 310}, {800, 90});
    Label(title, OnlineText(language, "moreGames"), 52, engine::TextAnchor::MiddleCenter);

    // One app a page: the carousel's advance of one item is one page.
    engine::GameObject& view = Child(dialog, "sv_Apps");
    Centered(view, {0, -30}, kPage);
    Fill(view, {0, 0, 0, 0.2f}, true);  // takes drags
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    engine::GameObject& content = Child(view, "Content");
    auto& contentRect = engine::RectTransform::Ensure(content);
    // Held at the left edge, so that the content grows to the right as cards are added and the
    // first page stays where it is.
    contentRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    contentRect.SetPivot({0, 0.5f});
    contentRect.SetSizeDelta(kPage);
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    // Only the width follows the cards; the height remains that of the page.
    layout.SetFitContent(true, false);
    scroll.SetContent(&contentRect);
    panel.carousel = view.AddComponent<Utilities::AutoScrollView_Horizontal>();

    // Bears the name SetApps gives to index 0, since this very object becomes the first card.
    engine::GameObject& item = Child(content, "AppItem0");
    Centered(item, {0, 0}, kPage);
    Fill(item, {0.2f, 0.23f, 0.3f, 1}, true);
    // The whole card is the button, so a click need not hit the icon or a text.
    auto& itemButton = item.AddComponent<engine::Button>();
    auto& entry = item.AddComponent<RecommendAppItem>();
    AddAppTexts(item, 860, entry.img_AppIcon, entry.txt_AppName, entry.txt_AppIntro);
    itemButton.onClick().AddListener(entry, &RecommendAppItem::OnClickApp);
    panel.itemModel = entry;

    // Spans 400 to 480 across, starting where the title's box of 800 units ends.
    panel.btn_Close = AddButton(dialog, "btn_Close", {440, 320}, {80, 80}, kGrey, "×", 52);
    panel.btn_Close->onClick().AddListener(panel, &MultiAppRecommend_ListPanel::Close);
    panel.btn_Close->SetCancel(true);
    return root;
}

}  // namespace

void RegisterOnlinePanelTemplates(engine::AssetLoader& loader, const std::string& language) {
    loader.RegisterPrefab("Prefab/Panel/OnlineConfigCanvas", BuildCanvas);
    using Build = engine::GameObject& (*)(engine::Scene&, const std::string&);
    // The last part of each path is the panel name that ShowUIPanel puts into its own path
    // pattern; a mismatch would leave the panel without a template.
    const std::pair<const char*, Build> panels[] = {
        {"Prefab/Panel/CheckVersionUpdatePanel", BuildCheckVersionUpdatePanel},
        {"Prefab/Panel/MultiAppRecommend_FloatingPanel", BuildFloatingPanel},
        {"Prefab/Panel/MultiAppRecommend_ListPanel", BuildListPanel}};
    // The builder and the language are captured by value, because the loader calls the function
    // after this one has returned, when the table and perhaps the caller's string are gone. A
    // language change therefore takes effect only by registering again.
    for (const auto& panel : panels)
        loader.RegisterPrefab(panel.first,
                              [build = panel.second, language](engine::Scene& scene) -> engine::GameObject& {
                                  return build(scene, language);
                              });
}

}  // namespace OnlineConfigMng

engine::GameObject& BuildRecommendButton(engine::GameObject& parent, InterfaceToOnlineConfigMng& host) {
    using namespace engine::uibuild;
    engine::GameObject& object = Child(parent, "TitleMoreGames");
    auto& rect = engine::RectTransform::Ensure(object);
    // Anchor and pivot are both the parent's upper right corner, so {-40, -40} keeps the button 40
    // units in from the top and the right side.
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetAnchoredPosition({-40, -40});
    rect.SetSizeDelta({260, 90});
    Fill(object, {0.2f, 0.45f, 0.85f}, true);
    auto& button = object.AddComponent<engine::Button>();
    engine::GameObject& label = Child(object, "Label");
    Stretch(label);
    Label(label, OnlineConfigMng::OnlineText("cn", "moreGames"), 36, engine::TextAnchor::MiddleCenter);
    button.onClick().AddListener(host, &InterfaceToOnlineConfigMng::OpenAppRecommend_FloatingPanel);
    // Hidden at first; the handle stored in the host next is what lets it show the button later.
    object.SetActive(false);
    host.recommendButton = object;
    return object;
}

}  // namespace splurge
