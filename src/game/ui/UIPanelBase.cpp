/*
 * Switches a panel on and off, animates it, and maintains the selection stack and frame that
 * panels share through UIManager. Show activates the object and may push it on the manager's
 * stack; CloseTween plays an animation that ends in RealClose, which has the manager destroy the
 * panel. Both animations first stop whatever still runs on their targets. A missing manager is
 * tolerated: the steps that need it are skipped.
 */
#include "game/ui/UIPanelBase.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITweens.h"
#include "game/context/GameContext.h"
#include "game/ui/UIManager.h"

namespace splurge {
namespace {

constexpr float kMoveDistance = 1080;  // one canvas height: the content starts or ends off screen

engine::Color BlackWithAlpha(float a) {
    return {0, 0, 0, a};
}

}  // namespace

void UIPanelBase::Show(bool, const std::vector<std::any>&) {
    gameObject().SetActive(true);
    RegisterEvent();
    UIManager* manager = context_->uiManager.get();
    if (!haveSelected || !manager) return;
    auto& stack = manager->selectablePanelStack;
    engine::UISystem& ui = engine::UISystem::Current();
    // Runs before the push, while back() is still the panel being covered: the control selected
    // now is remembered there. Entries stay on the stack after their panel is destroyed, so the
    // last handle is tested too.
    if (!stack.empty()) {
        engine::GameObject* selected = ui.currentSelectedGameObject();
        if (selected && stack.back())
            stack.back()->lastSelectable = selected->GetComponent<engine::Selectable>();
    }
    stack.emplace_back(this);
    if (defaultSelected) ui.SetSelectedGameObject(&defaultSelected->gameObject());
}

void UIPanelBase::RealClose(bool) {
    gameObject().SetActive(false);
    // The object's name is the key the manager looks up, so it must stay equal to the name the
    // panel was requested by.
    if (UIManager* manager = context_->uiManager.get()) manager->DestroyUI(gameObject().name());
    RemoveEvent();
}

void UIPanelBase::SetSelectFrame(engine::GameObject* selectableParent) {
    UIManager* manager = context_->uiManager.get();
    if (!selectableParent || !manager) return;
    engine::GameObject* frame = manager->SelectImageGo();
    if (!frame) return;
    frame->transform().SetParent(&selectableParent->transform(), false);
    const engine::RectTransform& parentRect = engine::RectTransform::Ensure(*selectableParent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(*frame);
    // Anchored and pivoted at the parent's pivot with no offset: the frame covers the parent exactly.
    rect.SetAnchors(parentRect.pivot(), parentRect.pivot());
    rect.SetPivot(parentRect.pivot());
    rect.SetAnchoredPosition({0, 0});
    // Both anchors sit on one point, so the size delta is the full size: a 220 by 110 parent gives
    // a 220 by 110 frame.
    rect.SetSizeDelta({parentRect.rect().width, parentRect.rect().height});
    rect.SetLocalScale({1, 1, 1});
    // Needed each time, as SelectImageGo hands the frame over switched off.
    frame->SetActive(true);
    OnSetFrameReturnFrame.Raise(frame);
}

bool UIPanelBase::IsOpen() const {
    return gameObject().activeSelf();
}

void UIPanelBase::SetTop() {
    transform().SetAsLastSibling();
}

void UIPanelBase::ShowTween(ShowTweenType type) {
    KillTweens();
    engine::RectTransform& content = Content();
    switch (type) {
        case ShowTweenType::UpDownMove: {
            if (backGroundForTween) {
                // The current alpha is the fade's target, so it is read before being zeroed: a
                // backdrop at 0.55 drops to 0 and returns to 0.55 in 0.3 seconds.
                const float alpha = backGroundForTween->color().a;
                backGroundForTween->SetColor(BlackWithAlpha(0));
                engine::UITweens::Color(*backGroundForTween, BlackWithAlpha(alpha), 0.3f).SetRealtime();
            }
            // The position on entry is where the drop ends: content at y 0 jumps to 1080 and
            // bounces back to 0 in half a second.
            const float y = content.anchoredPosition().y;
            content.SetAnchoredPositionY(y + kMoveDistance);
            engine::UITweens::AnchorPosY(content, y, 0.5f).SetEase(engine::Ease::OutBounce).SetRealtime();
            break;
        }
        case ShowTweenType::CenterScale:
            if (canvasGroupForTween) {
                canvasGroupForTween->SetAlpha(0);
                engine::UITweens::Fade(*canvasGroupForTween, 1, 0.3f).SetRealtime();
            }
            content.SetLocalScale({0.5f, 0.5f, 0.5f});
            engine::UITweens::Scale(content, 1, 0.3f).SetEase(engine::Ease::OutBounce).SetRealtime();
            break;
    }
}

void UIPanelBase::CloseTween(ShowTweenType type, bool destroy) {
    // Holds a handle, not a bare pointer, because the panel may be destroyed before the animation
    // ends; the call is then skipped.
    auto close = [self = engine::Handle<UIPanelBase>(this), destroy] {
        if (self) self->RealClose(destroy);
    };
    engine::RectTransform& content = Content();
    switch (type) {
        case ShowTweenType::UpDownMove:
            KillTweens();
            if (backGroundForTween)
                engine::UITweens::Color(*backGroundForTween, BlackWithAlpha(0), 0.2f).SetRealtime();
            // The content's tween carries the close callback because the content is always there,
            // while the backdrop and the canvas group are optional.
            engine::UITweens::AnchorPosY(content, content.anchoredPosition().y + kMoveDistance, 0.2f)
                .SetEase(engine::Ease::Linear)
                .SetRealtime()
                .OnComplete(close);
            break;
        case ShowTweenType::CenterScale:
            KillTweens();
            if (canvasGroupForTween) engine::UITweens::Fade(*canvasGroupForTween, 0, 0.2f).SetRealtime();
            engine::UITweens::Scale(content, 0.5f, 0.2f).SetRealtime().OnComplete(close);
            break;
    }
}

engine::RectTransform& UIPanelBase::Content() {
    return contentForTween ? *contentForTween : engine::RectTransform::Ensure(gameObject());
}

// Tweens are killed by target, so this has to cover every object that ShowTween and CloseTween
// animate; a target added there belongs here too.
void UIPanelBase::KillTweens() {
    engine::TweenManager& tweens = engine::TweenManager::Current();
    tweens.Kill(Content());
    if (canvasGroupForTween) tweens.Kill(*canvasGroupForTween);
    if (backGroundForTween) tweens.Kill(*backGroundForTween);
}

void UIPanelBase::OnCloned(const engine::CloneMap& map) {
    engine::RemapMembers(map, *this);
}

const char* UIPanelBase::MemberIntoOriginal(const engine::CloneMap& map) const {
    return engine::MemberIntoOriginal(map, *this);
}

}  // namespace splurge
