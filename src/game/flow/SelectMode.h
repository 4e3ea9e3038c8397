#pragma once

#include "engine/core/Component.h"

namespace splurge {

// The mode selection panel.
class SelectMode final : public engine::ComponentT<SelectMode> {
public:
    void Show();
    void Close();
    void Select(int index);
};

}  // namespace splurge
