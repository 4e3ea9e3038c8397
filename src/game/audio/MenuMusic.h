#pragma once

#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "game/audio/AudioObject.h"

namespace splurge {

// The music of the menus and the desk toy: it starts with the first mode selection after the
// splash and plays whenever the shooting mode (which has music of its own) does not.
class MenuMusic final : public engine::ComponentT<MenuMusic> {
public:
    using Definition = MenuMusic;

    AudioObject music;
    engine::Handle<engine::GameObject> selectMode;  // the mode selection's object
    engine::Handle<engine::GameObject> shootMode;   // the shooting mode's object

    void Update() override;

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"music", &MenuMusic::music},
                          engine::Member{"selectMode", &MenuMusic::selectMode},
                          engine::Member{"shootMode", &MenuMusic::shootMode}};
    }

private:
    bool started_ = false;  // the mode selection has been shown once
    bool playing_ = false;
};

}  // namespace splurge
