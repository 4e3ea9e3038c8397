#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "game/context/DeskCounter.h"

namespace splurge {

// Designer data read from assets/data: the built-in cost offers and the free offer.
struct OfferData {
    std::vector<PayData> systemPayDatas;
    PayData baipiaoData;
};

engine::Result<OfferData> LoadOfferData(const std::string& assetsDir);

}  // namespace splurge
