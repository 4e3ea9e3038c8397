/*
 * Takes a pooled enemy from its spawn to its return to the pool. Init resets the state of the last
 * life, FixedUpdate waits and then walks it toward lower z, and OnHit takes health until Die. A
 * killed enemy leaves when its sink tween completes, one that walks through leaves by distance,
 * and both end in DestroyEnemy. The isDie flag stops the walk and keeps a death from counting
 * twice.
 */
#include "game/shoot/Enemy.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/context/GameContext.h"
#include "game/pool/PoolManager.h"
#include "game/shoot/ShootMode.h"
#include "game/util/Expand.h"

namespace splurge {
namespace {

constexpr float kSteer = 10;         // how hard the walk pulls the velocity to its target
constexpr float kFlashHalf = 0.05f;  // seconds to red and seconds back to white
constexpr float kSinkDelay = 1.5f;   // the death animation plays before the body sinks
constexpr float kSinkSeconds = 3;
constexpr float kSinkDepth = -2;  // local height of a sunk body
constexpr float kOvershoot = 10;  // past the death line by this much, an enemy leaves
constexpr engine::Color kFlash{1, 0, 0, 1};

}  // namespace

void Enemy::Init(const Enemy& prefab) {
    // Kept as the key under which DestroyEnemy gives the object back to the pool.
    prefabObject = engine::Handle<engine::GameObject>(prefab.gameObject());
    ShootMode* shoot = mode.get();
    // The curve is read at spawn only: a scale of 1.5 and a defaultHp of 20 give 30 for the whole
    // life.
    const float hpScale = shoot ? shoot->diffcultToEnemyHpScale.Evaluate(shoot->run.currentDiffcult) : 1;
    hp = hpScale * static_cast<float>(defaultHp);

    if (shoot && shoot->creatPointMin && shoot->CreatPointMax) {
        const engine::Vector3 min = shoot->creatPointMin->position();
        const float x = Expand::GetRandom(min.x, shoot->CreatPointMax->position().x, false);
        // Only x is random; y and z come from the minimum point. A min.z of 40 with an addition of
        // 5 spawns at 35, nearer the death line.
        transform().SetPosition({x, min.y, min.z - spawnPostionAddtive});
    }
    // Half a turn about y points forward along −z, the way it walks.
    transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));

    gameObject().SetActive(true);
    // Searched once: a recycled object still has its renderers listed.
    if (meshRenderers.empty())
        for (engine::GameObject* part : Expand::GetAllChild(gameObject()))
            if (auto* r = part->GetComponent<engine::MeshRenderer>()) meshRenderers.emplace_back(*r);
    // Tweens left from the last life would go on changing the colour and height set here, so they
    // end first.
    flash.Kill();
    sink.Kill();
    for (const auto& r : meshRenderers)
        if (r) r->material().color = engine::Color::white();
    if (!anim)
        for (engine::GameObject* part : Expand::GetAllChild(gameObject()))
            if (auto* a = part->GetComponent<engine::Animator>()) {
                anim = *a;
                break;
            }
    if (anim) anim->Play("Z_emerge", 0, 0);

    if (rigidbody) {
        // Undoes the freeze from Die; a kinematic body would not respond to the walking force.
        rigidbody->SetIsKinematic(false);
        rigidbody->SetVelocity(engine::Vector3::zero());
    }
    if (clder) clder->SetEnabled(true);
    isDie = false;
    dieZ = shoot && shoot->diePoint ? shoot->diePoint->position().z : 0;
    lifeTime = 0;
    walking = false;
}

void Enemy::FixedUpdate() {
    lifeTime += engine::Time::Current().fixedDeltaTime();
    if (lifeTime < kEmergeSeconds || isDie || !rigidbody) return;
    if (!walking) {
        walking = true;
        // The flag is set before the lookup, so an animator without this state is asked once, not
        // at every step.
        if (anim && anim->controller() && anim->controller()->FindState("Z_walk") >= 0) anim->Play("Z_walk");
    }
    const engine::Vector3 target{0, 0, -speed};
    // The mass cancels out: at rest, with speed 2 and mass 3, the force is 60 toward −z and the
    // acceleration 20, shrinking as the velocity nears its target.
    rigidbody->AddForce((target - rigidbody->velocity()) * rigidbody->mass() * kSteer);
    // The magnitude covers all three axes, so the reset also drops sideways and vertical motion.
    if (rigidbody->velocity().Magnitude() > speed) rigidbody->SetVelocity(target);

    const float z = transform().position().z;
    // Runs at every step past the line, so the mode gets repeated calls for one enemy. With dieZ
    // 3, they begin below 3 and the enemy leaves below −7.
    if (z < dieZ)
        if (ShootMode* shoot = mode.get()) shoot->EnemyEnterDiePoint();
    if (z < dieZ - kOvershoot) DestroyEnemy();
}

void Enemy::OnHit(BulletValue value) {
    hp -= value.damage;
    transform().Translate({0, 0, value.beatBackDiatance});
    engine::TweenManager& tweens = engine::TweenManager::Current();
    // A quick second hit restarts the flash instead of having two sequences set the same colours.
    flash.Kill();
    flash = tweens.CreateSequence();
    for (const auto& r : meshRenderers) {
        if (!r) continue;
        engine::MeshRenderer* renderer = r.get();
        auto get = [renderer] { return renderer->material().color; };
        auto set = [renderer](engine::Color c) { renderer->material().color = c; };
        // Both tweens go into one sequence by start time: red is reached at 0.05 s, white again at
        // 0.1 s.
        flash.Insert(0, tweens.To<engine::Color>(*renderer, get, set, kFlash, kFlashHalf))
            .Insert(kFlashHalf,
                    tweens.To<engine::Color>(*renderer, get, set, engine::Color::white(), kFlashHalf));
    }
    flash.SetTarget(gameObject());
    // A dying enemy still flashes when hit, but experience and the kill count are given once.
    if (hp > 0 || isDie) return;
    Die();
}

void Enemy::Die() {
    if (rigidbody) {
        rigidbody->SetVelocity(engine::Vector3::zero());
        rigidbody->SetIsKinematic(true);
    }
    // Lets bullets pass the body while it lies and sinks.
    if (clder) clder->SetEnabled(false);
    isDie = true;
    if (anim) anim->Play("Z_death_A");
    ShootMode* shoot = mode.get();
    if (shoot) shoot->AddExp(1);
    context_->statistics.CountKill();

    engine::Handle<Enemy> self(this);
    sink = engine::TransformTweens::LocalMoveY(transform(), kSinkDepth, kSinkSeconds);
    // The body leaves 4.5 s after death, 1.5 of delay and 3 of sinking; the handle covers an enemy
    // destroyed before then.
    sink.SetDelay(kSinkDelay).SetTarget(gameObject()).OnComplete([self] {
        if (self) self->DestroyEnemy();
    });
    if (!shoot || !shoot->shootValue) return;
    // Sound speed follows size: an x scale of 2 gives 0.5.
    shoot->dieAudio.speed = anim ? anim->transform().localScale().x * 0.25f : 0.25f;
    shoot->dieAudio.Play();
    if (Expand::GetProbability(shoot->shootValue->enemyDieBoom, true))
        shoot->CreatBoom(transform().position());
}

void Enemy::DestroyEnemy() {
    // Stopped before pooling, so that no tween touches an object that is waiting or already in use
    // again.
    flash.Kill();
    sink.Kill();
    PoolManager* pool = context_->poolManager.get();
    // An enemy that never went through Init has no prefab to be filed under and is destroyed
    // instead.
    if (prefabObject && pool) {
        pool->Recycle(prefabObject, engine::Handle<engine::GameObject>(gameObject()));
        return;
    }
    gameObject().scene().Destroy(gameObject());
}

}  // namespace splurge
