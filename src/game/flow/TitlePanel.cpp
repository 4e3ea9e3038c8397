/*
 * Picks the offer a desk game is played under and writes it to the desk counter's currentPay: a
 * drawn one, the free one or the player's own. offerSource keeps a drawn or free offer
 * untranslated and offerKind tells which kind is in force, so a language change can translate
 * afresh. The editor previews its offer in customPayData and on the title, and only ComfirmCustom
 * puts it in force. titleText holds what the title shows again once the editor closes.
 */
#include "game/flow/TitlePanel.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/context/GameContext.h"
#include "game/flow/GameManager.h"
#include "game/flow/MinGanCiManager.h"
#include "game/flow/SelectMode.h"
#include "game/lang/MutilangManager.h"
#include "game/lang/WordJoin.h"
#include "game/ui/UIManager.h"
#include "game/util/Expand.h"

namespace splurge {
namespace {

// Horizontal places of the two halves: the left one travels from -500 to 500, the right one from
// 2000 to -50.
constexpr float kLeftOut = -500, kLeftIn = 500;
constexpr float kRightOut = 2000, kRightIn = -50;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

// The offer's own texts are the lookup keys, so it must be given the untranslated offer.
PayData TitlePanel::InPlayerLanguage(const PayData& offer) const {
    MutilangManager& lang = *context().lang;
    return {lang.GetMuti(offer.message), offer.price, lang.GetMuti(offer.unit)};
}

std::string TitlePanel::OfferText(const PayData& offer) const {
    return context().lang->GetMuti("但代价是") + ":\n" +
           JoinWords(context().LanguageId(), {offer.message, engine::ToString(offer.price), offer.unit});
}

float TitlePanel::ReadPrice(const std::string& text) {
    auto value = engine::ParseFloat(text);
    // Text that does not parse counts as 0, and so does an infinite or NaN value, which would
    // otherwise spread into the cost.
    return value && std::isfinite(*value) ? *value : 0.0f;
}

void TitlePanel::Show(bool, const std::vector<std::any>& args) {
    gameObject().SetActive(true);
    SetInteractable(true);
    UIPanelBase::Show(false, args);
    GetRandomPay();
    SlideIn();
    GetRandomPay();
}

void TitlePanel::Close() {
    if (!left || !right) return;
    // Stops clicks during the slide out; Show allows them again.
    SetInteractable(false);
    StopSlides();
    engine::UITweens::AnchorPosX(*left, kLeftOut, kSlideSeconds);
    engine::Handle<TitlePanel> self(this);
    // The switch-off belongs to the right half's slide, so a Show before its end cancels it by
    // stopping that slide.
    engine::UITweens::AnchorPosX(*right, kRightOut, kSlideSeconds).OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

void TitlePanel::Back() {
    if (gameManager && gameManager->selectModePanel) gameManager->selectModePanel->Show();
    Close();
}

void TitlePanel::GetRandomPay() {
    // With nothing to draw from, the offer in force and the title stay as they are.
    if (!gameManager || gameManager->systemPayDatas.empty()) return;
    PayData& currentPay = context().desk.currentPay;
    offerSource = Expand::GetRandom(gameManager->systemPayDatas, false);
    offerKind = OfferKind::Drawn;
    currentPay = InPlayerLanguage(offerSource);
    if (payText) payText->SetText(OfferText(currentPay));
}

void TitlePanel::GetFreePay() {
    if (!gameManager) return;
    PayData& currentPay = context().desk.currentPay;
    offerSource = gameManager->baipiaoData;
    offerKind = OfferKind::Free;
    currentPay = InPlayerLanguage(offerSource);
    // The free offer shows its message alone, without the lead-in, price or unit.
    if (payText) payText->SetText(currentPay.message);
}

void TitlePanel::RefreshLanguage() {
    PayData& currentPay = context().desk.currentPay;
    // A custom offer is in the player's own words and is not translated; only the lead-in that
    // OfferText adds changes.
    if (offerKind != OfferKind::Custom) currentPay = InPlayerLanguage(offerSource);
    const std::string text = offerKind == OfferKind::Free ? currentPay.message : OfferText(currentPay);
    // Filled once the editor has been opened. It is renewed here so that closing the editor does
    // not bring back the former language's text.
    if (!titleText.empty()) titleText = text;
    if (payText) payText->SetText(text);
}

void TitlePanel::ClickCustom() {
    // Must come before the preview, which overwrites the title.
    if (payText) titleText = payText->text();
    SlideOut();
    if (custom) {
        // An editor still closing would switch itself off at the end of its shrink, even though it
        // was just reopened.
        engine::TweenManager::Current().Kill(*custom);
        custom->SetLocalScale({0.5f, 0.5f, 0.5f});
        custom->gameObject().SetActive(true);
        engine::UITweens::Scale(*custom, 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
    }
    customPayData = PayData{};
    // Clearing raises no change events; the single refresh below brings the preview up to date.
    for (auto* field : {unit.get(), price.get(), message.get()})
        if (field) field->SetTextWithoutNotify("");
    RefreshCustomPreview();
}

void TitlePanel::RefreshCustomPreview() {
    customPayData.message = message ? message->text() : "";
    customPayData.price = ReadPrice(price ? price->text() : "");
    customPayData.unit = unit ? unit->text() : "";
    const std::string text = OfferText(customPayData);
    if (payText) payText->SetText(text);
    if (customText) customText->SetText(text);
}

// The first check that fails shows its tip and returns, leaving the editor open and the offer in
// force untouched. Empty fields are reported before listed words.
void TitlePanel::ComfirmCustom() {
    const std::string messageText = message ? message->text() : "";
    const std::string priceText = price ? price->text() : "";
    const std::string unitText = unit ? unit->text() : "";
    const MinGanCiManager* words = context().minGanCiManager.get();
    if (messageText.empty()) return ShowTip("请输入代价");
    if (priceText.empty()) return ShowTip("请输入数量");
    if (unitText.empty()) return ShowTip("请输入单位");
    if (words && words->InMinGanCi(messageText)) return ShowTip("代价包含敏感词汇");
    if (words && words->InMinGanCi(unitText)) return ShowTip("单位包含敏感词汇");
    // Reads the fields once more, so the offer put in force is what they hold now.
    RefreshCustomPreview();
    context().desk.currentPay = customPayData;
    offerKind = OfferKind::Custom;
    // Set before CloseCustom, which writes titleText to the title and would otherwise bring back
    // the previous offer.
    titleText = OfferText(customPayData);
    if (payText) payText->SetText(titleText);
    CloseCustom();
}

void TitlePanel::CloseCustom() {
    SlideIn();
    // The preview wrote the title's text while typing; the title shows the offer in force again.
    if (payText && !titleText.empty()) payText->SetText(titleText);
    if (!custom) return;
    engine::TweenManager::Current().Kill(*custom);
    // The completion needs only the editor, so it holds a handle to that and not to this panel.
    engine::Handle<engine::RectTransform> editor = custom;
    engine::UITweens::Scale(*custom, 0.0f, 0.2f).SetEase(engine::Ease::OutBounce).OnComplete([editor] {
        if (editor) editor->gameObject().SetActive(false);
    });
}

void TitlePanel::StartGame() {
    if (gameManager) gameManager->StartGame();
    Close();
}

// Both halves are first put outside, so the slide runs its full way even when they are already in.
void TitlePanel::SlideIn() {
    if (!left || !right) return;
    StopSlides();
    left->SetAnchoredPositionX(kLeftOut);
    right->SetAnchoredPositionX(kRightOut);
    engine::UITweens::AnchorPosX(*left, kLeftIn, kSlideSeconds);
    engine::UITweens::AnchorPosX(*right, kRightIn, kSlideSeconds);
}

// Starts from wherever the halves are and, unlike Close, leaves the panel switched on, because the
// editor is used meanwhile.
void TitlePanel::SlideOut() {
    if (!left || !right) return;
    StopSlides();
    engine::UITweens::AnchorPosX(*left, kLeftOut, kSlideSeconds);
    engine::UITweens::AnchorPosX(*right, kRightOut, kSlideSeconds);
}

// Callers have checked both halves before this dereferences them.
void TitlePanel::StopSlides() {
    engine::TweenManager& tweens = engine::TweenManager::Current();
    tweens.Kill(*left);
    tweens.Kill(*right);
}

void TitlePanel::SetInteractable(bool on) {
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->SetInteractable(on);
}

// The key is the Chinese text itself, looked up in the language table before the tip panel gets
// it.
void TitlePanel::ShowTip(const char* key) {
    if (UIManager* ui = context().uiManager.get())
        ui->ShowUIPanel("TextTipPanel", nullptr, {context().lang->GetMuti(key)});
}

}  // namespace splurge
