#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"

namespace splurge {

// The title panel of the money-scatter mode with the cost offer in force.
class TitlePanel final : public engine::ComponentT<TitlePanel> {
public:
    void Show(bool isFirstOpen, const std::vector<std::any>& args);
    void Close();
};

}  // namespace splurge
