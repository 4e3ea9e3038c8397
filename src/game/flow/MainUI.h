#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"

namespace splurge {

// The money counter of the desk toy: money thrown and what it has cost.
class MainUI final : public engine::ComponentT<MainUI> {
public:
    void Show(bool isFirstOpen, const std::vector<std::any>& args);
    void Close();
    void RefreshMoney();
};

}  // namespace splurge
