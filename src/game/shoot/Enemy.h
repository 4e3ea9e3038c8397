#pragma once

#include <tuple>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/shoot/BulletValue.h"

namespace splurge {

class GameContext;
class ShootMode;

// What the scene gives an enemy kind, which copies (Instantiate) take whole.
struct EnemySceneData {
    int defaultHp = 1;
    float speed = 1;   // units per second
    int diffcult = 0;  // tier: which difficulty curve weights this kind
    engine::Handle<engine::Rigidbody> rigidbody;
    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers;  // flash when hit; empty: all below
    engine::Handle<engine::Animator> anim;                            // none: the first one below
    engine::Handle<engine::Collider> clder;                           // the hit collider, on the enemy layer
    float spawnPostionAddtive = 0;   // how much nearer to the death line this kind starts
    engine::Handle<ShootMode> mode;  // the shooting mode that spawns it

    // The members of the definition, in order (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{engine::Member{"defaultHp", &EnemySceneData::defaultHp},
                          engine::Member{"speed", &EnemySceneData::speed},
                          engine::Member{"diffcult", &EnemySceneData::diffcult},
                          engine::Member{"rigidbody", &EnemySceneData::rigidbody},
                          engine::Member{"meshRenderers", &EnemySceneData::meshRenderers},
                          engine::Member{"anim", &EnemySceneData::anim},
                          engine::Member{"clder", &EnemySceneData::clder},
                          engine::Member{"spawnPostionAddtive", &EnemySceneData::spawnPostionAddtive},
                          engine::Member{"mode", &EnemySceneData::mode}};
    }
};

// A zombie of one kind: rises on the spawn line, walks towards the death line, is pushed back and
// flashes when hit, dies with an animation and sinks, then goes back to the pool.
class Enemy final : public engine::ComponentT<Enemy>, public EnemySceneData {
public:
    using Definition = EnemySceneData;
    static constexpr float kEmergeSeconds = 1.5f;

    explicit Enemy(GameContext& context) : context_(&context) {}
    Enemy(const Enemy& o) : ComponentT(o), EnemySceneData(o), context_(o.context_) {}

    float hp = 0;
    bool isDie = false;

    void Init(const Enemy& prefab);
    void FixedUpdate() override;
    void OnHit(BulletValue value);
    void DestroyEnemy();

private:
    void Die();

    GameContext* context_;
    engine::Handle<engine::GameObject> prefabObject;  // the pool key
    float dieZ = 0;
    float lifeTime = 0;
    bool walking = false;  // the walk animation has begun
    // Handles of this life's flash and sinking, stopped by handle: a kill by target would search
    // every running tween, once per hit.
    engine::Sequence flash;
    engine::Tween sink;
};

}  // namespace splurge
