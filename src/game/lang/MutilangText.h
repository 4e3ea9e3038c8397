#pragma once

#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Text.h"

namespace splurge {

class MutilangManager;

// Puts the translation of `Key` into a UI text when it is first enabled (before its first frame),
// and again whenever the language changes (at once while enabled, else when enabled again).
class MutilangText final : public engine::ComponentT<MutilangText> {
public:
    explicit MutilangText(MutilangManager& lang) : lang_(&lang) {}

    engine::Handle<engine::Text> Text;
    std::string Key;
    std::string args;  // the one argument of the text; "" for none

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    MutilangManager* lang_;
    bool applied = false;
    int appliedVersion = 0;  // the language table's languageVersion when the text was put in

public:
    using Definition = MutilangText;
    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"Text", &MutilangText::Text},
                          engine::Member{"Key", &MutilangText::Key},
                          engine::Member{"args", &MutilangText::args}};
    }
};

}  // namespace splurge
