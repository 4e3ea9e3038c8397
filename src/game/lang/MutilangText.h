#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace splurge {

// Puts the translation of `Key` into a UI text before the first frame.
class MutilangText final : public engine::ComponentT<MutilangText> {
public:
    engine::Handle<engine::Text> Text;
    std::string Key;
    std::string args;  // the one argument of the text; "" for none

    void Start() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace splurge
