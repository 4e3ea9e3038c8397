#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/audio/AudioObject.h"

namespace splurge {

class SelectMode;
class ShootMode;

// The music of the menus and the desk toy: it starts with the first mode selection after the
// splash and plays whenever the shooting mode (which has music of its own) does not.
class MenuMusic final : public engine::ComponentT<MenuMusic> {
public:
    AudioObject music;
    engine::Handle<SelectMode> selectMode;
    engine::Handle<ShootMode> shootMode;

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool started_ = false;  // the mode selection has been shown once
    bool playing_ = false;
};

}  // namespace splurge
