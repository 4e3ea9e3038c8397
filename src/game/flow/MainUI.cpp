/*
 * Writes the money thrown and its cost from the desk counter's tap count and offer, and slides the
 * counter's two halves in and out. Awake hooks RefreshMoney to the desk's tap event and OnDestroy
 * unhooks it, so in between a counted tap rewrites both lines and restarts their pulse. Show and
 * Close both stop the running slides first, because the switch-off hangs on the end of Close's
 * slide.
 */
#include "game/flow/MainUI.h"

#include <algorithm>
#include <limits>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITweens.h"
#include "game/context/GameContext.h"
#include "game/flow/GameManager.h"
#include "game/lang/WordJoin.h"

namespace splurge {
namespace {

constexpr float kOut = 500;
constexpr float kPanelSlideSeconds = 0.3f;

// Dollars with a comma between each three digits: 1,010,000.
std::string Grouped(int64_t dollars) {
    // Commas go in from the right, so an insertion never shifts the places still to come: 1010000
    // gets one at 4, then one at 1. Stopping at 0 keeps 100000 from starting with a comma.
    std::string digits = std::to_string(dollars);
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

// In dollars the count is widened before it is multiplied: 300000 taps make 3,000,000,000, which
// is past the 32-bit range.
std::string MainUI::MoneyText(int32_t taps, const std::string& languageId) {
    // Ten-thousands (万) and hundred-millions (亿) are Chinese units; other languages count dollars.
    if (languageId != "cn") return "$" + Grouped(static_cast<int64_t>(taps) * 10000);
    if (taps <= 10000) return "$" + engine::ToString(taps) + "万";
    // Dividing as double keeps the fraction: 15000 taps are 1.5, where whole numbers would give 1.
    return "$" + engine::ToString(static_cast<double>(taps) / 10000) + "亿";
}

std::string MainUI::CostText(const PayData& offer, int32_t taps, const std::string& languageId) {
    // A product beyond the float range counts as the largest finite one, never "Infinity".
    const float cost = std::clamp(offer.price * static_cast<float>(taps), -std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::max());
    return JoinWords(languageId, {offer.message, engine::ToString(cost, "0.##"), offer.unit});
}

void MainUI::Show(bool, const std::vector<std::any>& args) {
    UIPanelBase::Show(false, args);
    gameObject().SetActive(true);
    if (!left || !right) return;
    StopSlides();
    left->SetAnchoredPosition({-kOut, 0});
    right->SetAnchoredPosition({kOut, 0});
    engine::UITweens::AnchorPosX(*left, 0, kPanelSlideSeconds);
    engine::UITweens::AnchorPosX(*right, 0, kPanelSlideSeconds);
}

void MainUI::Close() {
    // Without both halves there is no slide to end, so the object stays switched on.
    if (!left || !right) return;
    StopSlides();
    engine::UITweens::AnchorPosX(*left, -kOut, kPanelSlideSeconds);
    engine::Handle<MainUI> self(this);
    engine::UITweens::AnchorPosX(*right, kOut, kPanelSlideSeconds).OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

void MainUI::RefreshMoney() {
    const DeskCounter& desk = context().desk;
    if (!price || !pay) return;
    price->SetText(MoneyText(desk.clickCount, context().LanguageId()));
    pay->SetText(CostText(desk.currentPay, desk.clickCount, context().LanguageId()));
    // A new pulse replaces the running one, so that quick taps do not pile up competing tweens.
    engine::TweenManager& tweens = engine::TweenManager::Current();
    engine::RectTransform& moneyRect = price->rectTransform();
    engine::RectTransform& payRect = pay->rectTransform();
    tweens.Kill(moneyRect);
    tweens.Kill(payRect);
    engine::UITweens::Scale(moneyRect, 1.2f, 0.1f);
    engine::Handle<engine::RectTransform> moneyHandle(moneyRect), payHandle(payRect);
    // One completion shrinks both texts, since the two growths start together and last the same
    // 0.1 s. The handles are tested because a text may be gone by then.
    engine::UITweens::Scale(payRect, 1.2f, 0.1f).OnComplete([moneyHandle, payHandle] {
        if (moneyHandle) engine::UITweens::Scale(*moneyHandle, 1.0f, 0.05f);
        if (payHandle) engine::UITweens::Scale(*payHandle, 1.0f, 0.05f);
    });
}

void MainUI::OnClickBack() {
    if (gameManager) gameManager->ResetGame();
}

void MainUI::Awake() {
    // The second argument marks the handler's owner, by which OnDestroy removes it; left in place,
    // it would call into a destroyed object.
    context().desk.OnTap.Add([this] { RefreshMoney(); }, this);
}

void MainUI::OnDestroy() {
    context().desk.OnTap.RemoveOwner(this);
}

void MainUI::StopSlides() {
    engine::TweenManager& tweens = engine::TweenManager::Current();
    tweens.Kill(*left);
    tweens.Kill(*right);
}

}  // namespace splurge
