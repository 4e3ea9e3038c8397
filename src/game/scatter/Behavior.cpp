/*
 * Turns touches, shakes and a held button into banknotes thrown, dragged and blasted over the
 * desk. Update sends each touch to HandleTouch, which casts a ray from the main camera: a touch
 * that begins grabs a note, presses the button or taps the desk, and later phases move or release
 * that finger's hand. Hands come from a pool, and hand and note point at each other, so both links
 * are cut before a hand is recycled. Blasts push the notes listed in `moneys`, and a note being
 * destroyed takes itself off through RemoveHandByMoney and RemoveMoney.
 */
#include "game/scatter/Behavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Trig.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/context/GameContext.h"
#include "game/lang/MutilangManager.h"
#include "game/pool/PoolManager.h"
#include "game/scatter/Hand.h"
#include "game/scatter/Money.h"
#include "game/services/ADManagerBase.h"
#include "game/ui/TextTipPanel.h"

namespace splurge {
namespace {

constexpr float kTouchRayLength = 100;
constexpr float kHandRayLength = 1000;
constexpr float kDeskGrabRadius = 2;
constexpr float kDeskTapWindow = 2;  // seconds in which three desk taps blast
constexpr float kBlastCoolDown = 1;
const char* const kBerserkTip = "狂暴模式已开启 按住按钮开始撒钱";

// A rotation drawn uniformly over all orientations (Shoemake's method), from the engine's generator.
engine::Quaternion RandomRotation() {
    // The squares of a and b add up to 1, so the result has unit length without normalising: u1 =
    // 0.25 gives 0.75 + 0.25.
    const float u1 = engine::Random::value(), u2 = engine::Random::value(), u3 = engine::Random::value();
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    const float tau = 2 * std::numbers::pi_v<float>;
    return {a * engine::Sin(tau * u2), a * engine::Cos(tau * u2), b * engine::Sin(tau * u3),
            b * engine::Cos(tau * u3)};
}

float Now() {
    return engine::Time::Current().time();
}

}  // namespace

void Behavior::Update() {
    // The pause menu covers the desk: nothing on it reacts until the game goes on, but a finger
    // that lets go still lets go of its note.
    if (context_->pauseMenuOpen) {
        for (const engine::Touch& touch : engine::Input::Current().sceneTouches())
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
                HandleTouch(touch);
        // Shakes and the berserk timer are skipped too, so the timer keeps its value through the
        // pause.
        return;
    }
    // Every finger, and the mouse as finger 0 where the interface leaves the desk to it.
    for (const engine::Touch& touch : engine::Input::Current().sceneTouches()) HandleTouch(touch);

    const engine::Vector3 a = engine::Input::Current().acceleration();
    // A shake can last many frames; the cool-down in ClearButton keeps it from blasting in each of
    // them.
    if (a.x > shakeStrong || a.y > shakeStrong || a.z > shakeStrong) ClearButton();

    if (kuangBaoMod && buttonDown) {
        kuangbaoTimer += engine::Time::Current().deltaTime();
        if (kuangbaoTimer > kBerserkInterval) {
            // Restarting from zero drops the excess, so a frame throws at most once here. With
            // frames of 0.02 s the timer reads 0.02, 0.04, 0.06 and throws on every third frame.
            kuangbaoTimer = 0;
            ClickButton();
        }
    }
}

void Behavior::HandleTouch(const engine::Touch& touch) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(touch.position);
    if (touch.phase == engine::TouchPhase::Began && TouchBegan(touch, ray)) return;

    auto held = hands.find(touch.fingerId);
    if (touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary) {
        if (held == hands.end() || !held->second) return;
        engine::RaycastHit hit;
        // When the ray misses the surface, the hand stays at its last position.
        if (engine::Physics::Raycast(ray, hit, kHandRayLength, handCheckLayer)) {
            engine::Vector3 at = hit.point;
            if (context_->gameMode != GameMode::Scatter) at += engine::Vector3::up();
            held->second->transform().SetPosition(at);
        }
        return;
    }
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
        // Does nothing for a finger without a hand, so it can run for each touch that ends.
        ReleaseHand(touch.fingerId);
        // The finger index starts at 0, which is also a real finger id, so buttonDown must confirm
        // that a press is open.
        if (touch.fingerId == touchButtonFigerIndex && buttonDown) {
            ButtonUp();
            touchButtonFigerIndex = -1;
        }
    }
}

bool Behavior::TouchBegan(const engine::Touch& touch, const engine::Ray& ray) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kTouchRayLength, defaultLayer) || !hit.collider) return false;
    engine::GameObject& object = hit.collider->gameObject();
    if (object.CompareTag("Money")) {
        if (Money* m = object.GetComponent<Money>()) Grab(*m, touch.fingerId);
    } else if (button == &object) {
        ClickButton();
        touchButtonFigerIndex = touch.fingerId;
    } else if (desk == &object) {
        TouchDesk(touch.fingerId, hit.point);
    }
    // Any collider counts as handled, even one that is neither note, button nor desk.
    return true;
}

void Behavior::TouchDesk(int fingerId, engine::Vector3 point) {
    std::vector<engine::Collider*> found;
    engine::Physics::OverlapSphere(point, kDeskGrabRadius, found, moneyLayer);
    Money* nearest = nullptr;
    float best = 0;
    for (engine::Collider* c : found) {
        const float d = (c->transform().position() - point).SqrMagnitude();
        // Squared distances order the same way as real ones. The first note is taken whatever its
        // distance, and colliders without a Money component never change `best`.
        if (nearest && d >= best) continue;
        if (Money* m = c->gameObject().GetComponent<Money>()) {
            nearest = m;
            best = d;
        }
    }
    if (nearest) Grab(*nearest, fingerId);

    const float now = Now();
    // The window runs from the first tap of a series, not from the previous tap. Taps at 10, 11
    // and 11.5 s blast; with the third at 12.5 s the series starts again there with a count of 1.
    if (now - firstClickDeskTime > kDeskTapWindow) {
        firstClickDeskTime = now;
        clickDeskCount = 1;
    } else if (++clickDeskCount == 3) {
        ClearButton();
        // The series ends even when ClearButton refuses because of the mode or its cool-down.
        clickDeskCount = 0;
        firstClickDeskTime = 0;
    }
}

void Behavior::Grab(Money& m, int fingerId) {
    PoolManager* pool = context_->poolManager.get();
    if (!pool) return;
    // A finger holds one hand; one left over from a touch that never ended is let go first.
    ReleaseHand(fingerId);
    Hand* hand = pool->GetGameObjectWithCompont(handPrefab, nullptr);
    if (!hand) return;
    // The hand is moved to the note before AddMoney connects the spring, so the joint does not
    // start out stretched from wherever the hand was before.
    hand->transform().SetPosition(m.transform().position());
    hand->AddMoney(m);
    hand->touchIndex = fingerId;
    hands[fingerId] = *hand;
}

void Behavior::ReleaseHand(int fingerId) {
    auto held = hands.find(fingerId);
    if (held == hands.end()) return;
    // The handle is copied because erasing the entry destroys the one in the map.
    engine::Handle<Hand> hand = held->second;
    hands.erase(held);
    if (!hand) return;
    // Another finger may have grabbed the same note since. The note then points at that other hand
    // and must keep it, so only this hand's own link is cleared.
    if (Money* m = hand->money.get(); m && m->hand == hand.get()) m->SetHand(nullptr);
    hand->money.Reset();
    Recycle(*hand);
}

void Behavior::Recycle(Hand& hand) {
    hand.touchIndex = 0;
    if (PoolManager* pool = context_->poolManager.get())
        pool->RecycleCompont(handPrefab, engine::Handle<Hand>(hand));
}

void Behavior::ClickButton() {
    if (anim) anim->Play("click");
    if (clickAudio) {
        // The scene's own source is no sound record, so the sound volume setting is applied here.
        clickAudio->SetVolume(static_cast<float>(context_->settingData.soundVolume));
        clickAudio->SetPitch(engine::Random::Range(0.8f, 1.2f));
        clickAudio->Play();
    }
    // Set before the game state check, so a press outside play still counts as held and is ended
    // by ButtonUp.
    buttonDown = true;
    if (context_->currentGameState != GameState::Gaming) return;
    context_->desk.Tap();
    ThrowMoney(context_->desk.clickCount);
}

void Behavior::ThrowMoney(int taps) {
    engine::Scene& scene = gameObject().scene();
    const bool scatter = context_->gameMode == GameMode::Scatter;
    // Exact matches only: tap 100 throws a bundle, taps 101 and 200 an ordinary note.
    const bool bundle = scatter && (taps == 10000 || taps == 100);
    Money* thrown = nullptr;
    if (bundle) {
        const engine::Handle<Money>& tpl = taps == 10000 ? money10000 : money100;
        // If the bundle's template or its point is missing, nothing is thrown; no ordinary note
        // takes its place.
        if (tpl && creatMoneyPoint)
            thrown = &scene.Instantiate(*tpl, creatMoneyPoint->position(), engine::Quaternion::identity());
    } else {
        const engine::Handle<engine::Transform>& point = scatter ? creatMoneyPoint : creatMoneyPointForShoot;
        if (money && point) thrown = &scene.Instantiate(*money, point->position(), RandomRotation());
    }
    if (!thrown) return;
    moneys.emplace_back(*thrown);
    throwAudio.Play();
}

void Behavior::ButtonUp() {
    buttonDown = false;
    if (anim) anim->Play("ClickUp");
}

void Behavior::ClearButton() {
    if (context_->gameMode != GameMode::Scatter) return;
    const float now = Now();
    if (now - lastClearTime < kBlastCoolDown) return;
    engine::Log::Info("ClearButton");
    Blast(300, 5);
    // Restarted from its first frame: a shake right after another must show.
    if (cameraAnim && context_->settingData.cameraShake) cameraAnim->Play("cameraShake", 0, 0);
    // Set only after a blast that took place, so refused requests do not prolong the cool-down.
    lastClearTime = now;
}

void Behavior::Clear() {
    // Ten times the force and four times the radius of ClearButton's blast, with no check of mode
    // or cool-down.
    Blast(3000, 20);
}

void Behavior::Blast(float force, float radius) {
    const engine::Vector3 centre = transform().position();
    // Entries whose note is gone or has no body are skipped.
    for (const engine::Handle<Money>& m : moneys)
        if (m && m->rig) m->rig->AddExplosionForce(force, centre, radius);
}

void Behavior::RemoveHandByMoney(Money& m) {
    // Copied first, because SetHand(nullptr) clears the note's own handle.
    engine::Handle<Hand> hand = m.hand;
    if (!hand) return;
    m.SetHand(nullptr);
    hand->money.Reset();
    // Must come before Recycle, which sets touchIndex to 0. The entry goes only if it still names
    // this hand, as the finger may hold another by now.
    auto held = hands.find(hand->touchIndex);
    if (held != hands.end() && held->second == hand) hands.erase(held);
    Recycle(*hand);
}

void Behavior::RemoveMoney(const Money& m) {
    // Compares ids, so the match does not depend on the handle still resolving while the note is
    // being destroyed.
    auto it = std::find_if(moneys.begin(), moneys.end(),
                           [&](const engine::Handle<Money>& h) { return h.id() == m.id(); });
    if (it != moneys.end()) moneys.erase(it);
}

void Behavior::OnClickKuangBaoMod() {
    if (kuangBaoMod) return ShowBerserkTip();
    ADManagerBase* ads = context_->adManager.get();
    if (!ads) return;
    // The video's result may arrive after this component is gone; the handle lets the callback
    // notice that and do nothing.
    engine::Handle<Behavior> self(this);
    VideoAdCallBack done;
    done.Add([self](bool success) {
        if (!success || !self) return;
        self->kuangBaoMod = true;
        self->ShowBerserkTip();
    });
    ads->PlayVideoAd(done, "");
}

void Behavior::ShowBerserkTip() {
    if (TextTipPanel* tips = context_->textTipPanel.get())
        tips->Show(false, {context_->lang->GetMuti(kBerserkTip)});
}

}  // namespace splurge
