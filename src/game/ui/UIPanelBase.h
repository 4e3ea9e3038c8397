#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/util/Callbacks.h"

namespace splurge {

class GameContext;

// Common behaviour of every panel: showing, closing and destroying, the navigation stack with a
// default selected control, the selection frame, and the two ready-made open and close animations.
// Panels derive through engine::ComponentT<Panel, UIPanelBase>.
class UIPanelBase : public engine::Component {
public:
    enum class ShowTweenType { UpDownMove = 0, CenterScale = 1 };

    explicit UIPanelBase(GameContext& context) : context_(&context) {}

    GameContext& context() const { return *context_; }

    bool IsRegisterEvent = false;
    bool haveSelected = false;  // takes part in the navigation stack
    engine::Handle<engine::Selectable> defaultSelected;
    bool canClose = false;                                // for subclasses
    engine::Handle<engine::Selectable> lastSelectable;    // selected here when another panel covered it
    engine::Handle<engine::GameObject> lastSelectableGo;  // for subclasses
    VoidGameObjectFunction OnSetFrameReturnFrame;
    VoidGameObjectFunction OnChangeSelectable;                // for subclasses
    engine::Handle<engine::Image> backGroundForTween;         // optional dimming, used by UpDownMove
    engine::Handle<engine::CanvasGroup> canvasGroupForTween;  // faded by CenterScale
    engine::Handle<engine::RectTransform> contentForTween;    // moved or scaled by both animations

    // Switches the panel on and, with haveSelected, pushes it on the navigation stack and selects
    // defaultSelected. Subclasses call it first, then read `args`.
    virtual void Show(bool isFirstOpen, const std::vector<std::any>& args);
    // Nothing in the base; panels close with CloseTween or RealClose.
    virtual void Close() {}
    // Switches the panel off and destroys it through the panel manager: a closed panel is always
    // forgotten, whatever `destroy` says, so the next request loads a fresh copy.
    virtual void RealClose(bool destroy);
    virtual void RegisterEvent() { IsRegisterEvent = true; }
    virtual void RemoveEvent() { IsRegisterEvent = false; }
    virtual void OnDestoryUI() {}
    // Puts the selection frame over `selectableParent` (nothing when it is null).
    virtual void SetSelectFrame(engine::GameObject* selectableParent);
    // Per-frame hook for subclasses, called while the panel is active.
    void Update() override {}

    bool IsOpen() const;
    // Draws the panel above its siblings.
    void SetTop();
    // Both animations run in real time, so they play while the game is paused.
    void ShowTween(ShowTweenType type);
    // Ends with RealClose(destroy) when the animation completes.
    void CloseTween(ShowTweenType type, bool destroy);

    void OnCloned(const engine::CloneMap& map) override;
    const char* MemberIntoOriginal(const engine::CloneMap& map) const override;

private:
    // contentForTween, or the panel's own rectangle when none is set.
    engine::RectTransform& Content();
    // A new animation replaces a running one, so that a panel shown again while it is closing
    // is not destroyed when the old close animation ends.
    void KillTweens();

    GameContext* context_;

public:
    using Definition = UIPanelBase;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"IsRegisterEvent", &UIPanelBase::IsRegisterEvent},
                          engine::Member{"haveSelected", &UIPanelBase::haveSelected},
                          engine::Member{"defaultSelected", &UIPanelBase::defaultSelected},
                          engine::Member{"canClose", &UIPanelBase::canClose},
                          engine::Member{"lastSelectable", &UIPanelBase::lastSelectable},
                          engine::Member{"lastSelectableGo", &UIPanelBase::lastSelectableGo},
                          engine::Member{"backGroundForTween", &UIPanelBase::backGroundForTween},
                          engine::Member{"canvasGroupForTween", &UIPanelBase::canvasGroupForTween},
                          engine::Member{"contentForTween", &UIPanelBase::contentForTween}};
    }
};

}  // namespace splurge
