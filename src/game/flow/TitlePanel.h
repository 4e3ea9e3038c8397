#pragma once

#include <any>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/context/DeskCounter.h"
#include "game/ui/UIPanelBase.h"

namespace splurge {

class GameManager;

// The title panel of the money-scatter mode: the cost offer in force, which the player may redraw,
// swap for the free offer or type in; its start button begins the desk toy.
class TitlePanel final : public engine::ComponentT<TitlePanel, UIPanelBase> {
public:
    using ComponentT::ComponentT;

    engine::Handle<GameManager> gameManager;       // its offers; it starts the game
    engine::Handle<engine::RectTransform> left;    // slides in from the left
    engine::Handle<engine::RectTransform> right;   // slides in from the right
    engine::Handle<engine::GameObject> mutiApp;    // the app recommendation placed on the title
    engine::Handle<engine::Text> payText;          // the offer in force
    engine::Handle<engine::RectTransform> custom;  // the custom offer editor
    engine::Handle<engine::InputField> message;
    engine::Handle<engine::InputField> price;
    engine::Handle<engine::InputField> unit;
    engine::Handle<engine::Text> customText;  // the editor's preview

    // "但代价是" in the player's language, ":\n", then message, price (general number text) and unit.
    std::string OfferText(const PayData& offer) const;
    // A typed price as a 32-bit float: 0 for a text that is not a number or not finite, so that the
    // counter never shows NaN.
    static float ReadPrice(const std::string& text);

    // Shows the title with a fresh random offer; the arguments are ignored.
    void Show(bool isFirstOpen, const std::vector<std::any>& args) override;
    void Close() override;
    void Back();
    void GetRandomPay();
    void GetFreePay();
    void ClickCustom();
    void RefreshCustomPreview();
    void ComfirmCustom();
    void CloseCustom();
    void StartGame();
    // The offer in force and the title's text in the language now chosen.
    void RefreshLanguage();

private:
    // Puts the two blocks off screen and slides them to their rest places.
    void SlideIn();
    void SlideOut();
    // Stops the blocks' running slides, so that an earlier close cannot switch the panel off after
    // it was shown again.
    void StopSlides();
    void ShowTip(const char* key);
    // A built-in offer in the player's language: its message and unit are keys of the language table.
    PayData InPlayerLanguage(const PayData& offer) const;
    // A closing title takes no further clicks: starting and going back at once would leave the
    // counter and the mode selection both up. Through the panel's canvas group, when it has one.
    void SetInteractable(bool on);

    enum class OfferKind { Drawn, Free, Custom };

    PayData customPayData;
    PayData offerSource;  // the drawn or free offer as the designer data gives it (table keys)
    OfferKind offerKind = OfferKind::Drawn;
    std::string titleText;  // what the title showed before the editor's preview took it over

public:
    using Definition = TitlePanel;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"gameManager", &TitlePanel::gameManager},
                          engine::Member{"left", &TitlePanel::left},
                          engine::Member{"right", &TitlePanel::right},
                          engine::Member{"mutiApp", &TitlePanel::mutiApp},
                          engine::Member{"payText", &TitlePanel::payText},
                          engine::Member{"custom", &TitlePanel::custom},
                          engine::Member{"message", &TitlePanel::message},
                          engine::Member{"price", &TitlePanel::price},
                          engine::Member{"unit", &TitlePanel::unit},
                          engine::Member{"customText", &TitlePanel::customText}};
    }
};

}  // namespace splurge
