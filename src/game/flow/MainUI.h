#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/context/DeskCounter.h"
#include "game/ui/UIPanelBase.h"

namespace splurge {

class GameManager;

// The money counter of the desk toy: the money thrown so far and what it has cost under the offer
// in force.
class MainUI final : public engine::ComponentT<MainUI, UIPanelBase> {
public:
    using ComponentT::ComponentT;

    engine::Handle<GameManager> gameManager;  // who ends the desk game
    engine::Handle<engine::RectTransform> left;
    engine::Handle<engine::RectTransform> right;
    engine::Handle<engine::Text> price;  // money thrown
    engine::Handle<engine::Text> pay;    // cost so far

    // Each tap throws 1 万: "$" + taps + "万", from 10001 taps on "$" + taps ÷ 10000 + "亿"; in a
    // language other than Chinese, dollars.
    static std::string MoneyText(int32_t taps, const std::string& languageId);
    // The offer's message, price × taps in 32-bit floats with the pattern "0.##", and its unit.
    static std::string CostText(const PayData& offer, int32_t taps, const std::string& languageId);

    // Slides the counter in; the arguments are ignored.
    void Show(bool isFirstOpen, const std::vector<std::any>& args) override;
    // Slides it out and switches it off.
    void Close() override;
    // Rewrites both lines from the desk counter's taps and offer, with a short pulse.
    void RefreshMoney();
    // Back to the title.
    void OnClickBack();

    // The counter follows every counted tap.
    void Awake() override;
    void OnDestroy() override;

private:
    // Stops the blocks' running slides, so that an earlier close cannot switch the counter off
    // after it was shown again.
    void StopSlides();

public:
    using Definition = MainUI;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"gameManager", &MainUI::gameManager},
                          engine::Member{"left", &MainUI::left}, engine::Member{"right", &MainUI::right},
                          engine::Member{"price", &MainUI::price}, engine::Member{"pay", &MainUI::pay}};
    }
};

}  // namespace splurge
