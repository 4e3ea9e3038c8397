/*
 * Switches the interface root between a fitted 16:9 area with masks and the full screen. Refresh
 * makes that choice from the aspect ratio and the game state, and Init, screen size changes and
 * game state changes all lead to it. The flag it sets is read once, in Init, to decide whether
 * state changes are followed.
 */
#include "game/ui/CanvasFixer.h"

#include "engine/core/Application.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AdaptiveRect.h"
#include "engine/ui/UITweens.h"
#include "game/context/GameContext.h"

namespace splurge {

bool CanvasFixer::IsGaming() const {
    return context_->currentGameState == GameState::Gaming;
}

void CanvasFixer::Init() {
    // Has to come before the isEnable test below, since Refresh is what sets that flag.
    Refresh();
    // A window made wider or narrower is fitted again; the state-change handler stays as the first
    // fit decided.
    engine::Screen::Current().onSizeChanged.Add(
        [self = engine::Handle<CanvasFixer>(this)] {
            if (self) self->Refresh();
        },
        this);
    if (!isEnable) return;
    context_->OnGameStateChange.Add([self = engine::Handle<CanvasFixer>(this)] {
        if (self) self->OnStateChanged();
    });
}

void CanvasFixer::Refresh() {
    const engine::Screen& screen = engine::Screen::Current();
    // A 1920 by 1200 screen gives 1.6 and qualifies for the fit; 1920 by 1080 gives 1.778 and does
    // not.
    const float rate = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    // A tall (portrait) screen has a layout of its own (engine::AdaptiveRect) instead of a strip.
    if (rate < maxRate && !IsGaming() && !engine::AdaptiveRect::ScreenIsTall()) {
        isEnable = true;
        for (auto& mask : masks) {
            if (!mask) continue;
            mask->gameObject().SetActive(true);
            mask->SetColor(engine::Color::black());
        }
        if (canvasRoot) Fit(*canvasRoot);
        return;
    }
    if (canvasRoot) {
        canvasRoot->SetOffsetMin({0, 0});
        canvasRoot->SetOffsetMax({0, 0});
        canvasRoot->SetLocalScale({1.01f, 1.01f, 1.01f});
    }
    for (auto& mask : masks)
        if (mask) mask->gameObject().SetActive(false);
}

void CanvasFixer::Fit(engine::RectTransform& root) {
    root.SetOffsetMin({0, 0});
    root.SetOffsetMax({0, 0});
    root.SetLocalScale({1, 1, 1});
    // Measured only after the offsets are reset above; otherwise a repeated fit would start from
    // the already widened rectangle.
    const float w = root.rect().width;
    const float h = root.rect().height;
    // The width in excess of 16:9, negative on a narrower root. For 1440 by 900 it is -160, so
    // each side moves out by 80 and the width becomes 1600. The scale is then 0.9 * 1.01 = 0.909,
    // which shows the root at about 1454 by 818.
    const float e = w - h * 16 / 9;
    root.SetOffsetMax({-e / 2, 0});
    root.SetOffsetMin({e / 2, 0});
    const float fitted = root.rect().width;
    if (fitted <= 0) return;  // a root without area has nothing to fit
    const float scale = w / fitted * 1.01f;
    root.SetLocalScale({scale, scale, scale});
}

void CanvasFixer::OnStateChanged() {
    const engine::Color target = IsGaming() ? engine::Color::clear() : engine::Color::black();
    for (auto& mask : masks) {
        if (mask) engine::UITweens::Color(*mask, target, 0.2f).SetRealtime();
        Refresh();
    }
}

void CanvasFixer::OnDestroy() {
    // The screen may already be gone when this object is destroyed, so its presence is checked
    // before the size handler is removed.
    if (engine::Screen::HasCurrent()) engine::Screen::Current().onSizeChanged.RemoveOwner(this);
}

}  // namespace splurge
