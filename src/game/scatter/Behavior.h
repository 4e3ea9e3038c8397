#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "game/audio/AudioObject.h"

namespace splurge {

class GameContext;
class Hand;
class Money;

// What the scene gives the desk toy's controller, which copies (Instantiate) take whole.
struct BehaviorSceneData {
    engine::Handle<engine::Animator> anim;  // the 3D button: states "click" and "ClickUp"
    engine::Handle<Money> money;            // an ordinary banknote
    engine::Handle<Money> money100;         // the bundle thrown at the 100th tap
    engine::Handle<Money> money10000;       // the bundle thrown at the 10000th tap
    engine::Handle<engine::Transform> creatMoneyPoint;
    engine::Handle<engine::Transform> creatMoneyPointForShoot;
    engine::Handle<Hand> handPrefab;
    uint32_t defaultLayer = 0;    // what the ray of a touch that begins hits
    uint32_t handCheckLayer = 0;  // the surface dragging hands glide on
    engine::Handle<engine::Transform> handChecker;
    engine::Handle<engine::AudioSource> clickAudio;
    AudioObject throwAudio;                       // each thrown banknote or bundle
    float shakeStrong = 2;                        // acceleration per axis, in g, that counts as a shake
    engine::Handle<engine::Animator> cameraAnim;  // state "cameraShake"
    uint32_t moneyLayer = 0;                      // the banknotes' layers, for the desk query
    engine::Handle<engine::GameObject> button;    // the money button
    engine::Handle<engine::GameObject> desk;      // the desk a tap on which grabs and counts

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{
            engine::Member{"anim", &BehaviorSceneData::anim},
            engine::Member{"money", &BehaviorSceneData::money},
            engine::Member{"money100", &BehaviorSceneData::money100},
            engine::Member{"money10000", &BehaviorSceneData::money10000},
            engine::Member{"creatMoneyPoint", &BehaviorSceneData::creatMoneyPoint},
            engine::Member{"creatMoneyPointForShoot", &BehaviorSceneData::creatMoneyPointForShoot},
            engine::Member{"handPrefab", &BehaviorSceneData::handPrefab},
            engine::Member{"defaultLayer", &BehaviorSceneData::defaultLayer},
            engine::Member{"handCheckLayer", &BehaviorSceneData::handCheckLayer},
            engine::Member{"handChecker", &BehaviorSceneData::handChecker},
            engine::Member{"clickAudio", &BehaviorSceneData::clickAudio},
            engine::Member{"throwAudio", &BehaviorSceneData::throwAudio},
            engine::Member{"shakeStrong", &BehaviorSceneData::shakeStrong},
            engine::Member{"cameraAnim", &BehaviorSceneData::cameraAnim},
            engine::Member{"moneyLayer", &BehaviorSceneData::moneyLayer},
            engine::Member{"button", &BehaviorSceneData::button},
            engine::Member{"desk", &BehaviorSceneData::desk}};
    }
};

// The desk toy's controller, running every frame in both modes: touches on the button throw
// banknotes, touches on notes or the desk grab them with a hand on a spring, three quick desk taps
// or a shake blast them off the desk, and the berserk mode keeps a held button throwing.
class Behavior final : public engine::ComponentT<Behavior>, public BehaviorSceneData {
public:
    using Definition = BehaviorSceneData;
    static constexpr float kBerserkInterval = 0.05f;  // seconds between throws of a held button

    explicit Behavior(GameContext& context) : context_(&context) {}
    Behavior(const Behavior& o) : ComponentT(o), BehaviorSceneData(o), context_(o.context_) {}

    std::vector<engine::Handle<Money>> moneys;  // thrown and not yet destroyed, in throwing order
    int clickDeskCount = 0;
    int touchButtonFigerIndex = 0;  // the finger that pressed the button; -1 after its release

    void Update() override;

    void ClickButton();
    void ButtonUp();
    // The blast of three desk taps or a shake: the money-scatter mode only, at most once a second.
    void ClearButton();
    // End of a money-scatter game: a strong blast that sweeps the desk.
    void Clear();
    void RemoveHandByMoney(Money& m);
    // Unlocks the berserk mode with a rewarded video; once unlocked it only shows the tip.
    void OnClickKuangBaoMod();

    // Called by a banknote that is being destroyed.
    void RemoveMoney(const Money& m);
    bool kuangBaoModOn() const { return kuangBaoMod; }
    bool isButtonDown() const { return buttonDown; }
    const std::map<int, engine::Handle<Hand>>& heldHands() const { return hands; }

private:
    void HandleTouch(const engine::Touch& touch);
    // Handles a touch that began on a collider; false when the ray hit nothing.
    bool TouchBegan(const engine::Touch& touch, const engine::Ray& ray);
    void TouchDesk(int fingerId, engine::Vector3 point);
    void Grab(Money& m, int fingerId);
    void ReleaseHand(int fingerId);
    void Recycle(Hand& hand);
    void ThrowMoney(int taps);
    void ShowBerserkTip();
    void Blast(float force, float radius);

    GameContext* context_;
    float firstClickDeskTime = 0;
    bool kuangBaoMod = false;
    bool buttonDown = false;
    float kuangbaoTimer = 0;
    std::map<int, engine::Handle<Hand>> hands;  // finger id → its hand
    float lastClearTime = 0;
};

}  // namespace splurge
