#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Members.h"
#include "game/util/Callbacks.h"

namespace splurge {

// A cost offer: what the player pays with, the price per tap and its unit.
struct PayData {
    std::string message;
    float price = 0;
    std::string unit;

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"message", &PayData::message},
                          engine::Member{"price", &PayData::price}, engine::Member{"unit", &PayData::unit}};
    }
};

// The desk toy's counter: the taps counted in the current game and the cost offer in force. The
// counter's view and the statistics follow OnTap.
class DeskCounter {
public:
    int32_t clickCount = 0;
    PayData currentPay;
    VoidNullFunction OnTap;  // after each counted tap

    void Tap();
};

}  // namespace splurge
