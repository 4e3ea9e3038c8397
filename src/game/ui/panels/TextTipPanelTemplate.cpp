#include "game/ui/panels/TextTipPanelTemplate.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ui/CommonUIItem.h"
#include "game/ui/TextTipPanel.h"
#include "game/ui/panels/UiParts.h"

namespace splurge {
namespace {

using namespace uiparts;

// A quick pop: the tip grows past its size and settles. It runs in real time, so a tip shown while
// the game is paused still appears at its full size.
std::shared_ptr<const engine::AnimatorController> TipAnimation() {
    engine::AnimationClip pop;
    pop.name = "TextTipPanelAnim";
    pop.length = 0.25f;
    pop.tracks.push_back(
        {"", {}, {}, {{0, {0.6f, 0.6f, 1}}, {0.15f, {1.08f, 1.08f, 1}}, {0.25f, {1, 1, 1}}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip(pop);
    controller->AddState("Idle", "");
    controller->AddState("TextTipPanelAnim", "TextTipPanelAnim");
    return controller;
}

engine::GameObject& BuildTipItem(engine::Scene& scene) {
    engine::GameObject& item = scene.CreateTemplate("TextTipItem");
    Centered(item, {0, 0}, {400, 80});
    // Opaque, so that no text under a tip shows through it.
    Fill(item, {0.08f, 0.08f, 0.1f, 1});
    auto& row = item.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetPadding({40, 40, 18, 18});
    row.SetSpacing(16);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row.SetControlChildSize(true, true);
    row.SetFitContent(true, true);

    engine::GameObject& picture = Child(item, "Picture");
    Centered(picture, {0, 0}, {72, 72});
    engine::Image& image = Fill(picture, engine::Color::white());
    picture.SetActive(false);

    engine::GameObject& message = Child(item, "Message");
    engine::Text& text = Label(message, "", 40, engine::TextAnchor::MiddleCenter);

    auto& animator = item.AddComponent<engine::Animator>(TipAnimation());
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);

    auto& holder = item.AddComponent<CommonUIItem>();
    holder.texts.emplace_back(text);
    holder.images.emplace_back(image);
    holder.animators.emplace_back(animator);
    return item;
}

}  // namespace

engine::GameObject& BuildTextTipPanel(engine::Scene& scene, GameContext& context) {
    engine::GameObject& panel = scene.CreateTemplate("TextTipPanel");
    Stretch(panel);
    auto& column = panel.AddComponent<engine::VerticalLayoutGroup>();
    // Below the counter's boxes and the shooter's time and ammunition, above the play.
    column.SetPadding({0, 0, 270, 0});
    column.SetSpacing(16);
    column.SetChildAlignment(engine::TextAnchor::UpperCenter);
    panel.AddComponent<TextTipPanel>(context).textItemPrefab = BuildTipItem(scene);
    return panel;
}

}  // namespace splurge
