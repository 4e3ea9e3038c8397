/*
 * Builds the playing side of the shooting mode in the engine's scene: field, gun, bullet and blast
 * patterns, one enemy template per kind, camera moves and sounds. BuildShootScene is the entry; it
 * creates the controller first, because the helpers store references to it in the parts they make,
 * and then hangs the finished parts on the controller and its spawner. Figures and animations are
 * assembled in code from primitive shapes and keyframes, and clips find their targets by object
 * name, so names and track paths must agree. Sizes, places and layers come mostly from ShootData.
 */
#include "game/scene/ShootScene.h"

#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryOptions.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioObjectGroup.h"
#include "game/context/GameContext.h"
#include "game/scatter/Behavior.h"
#include "game/scene/Primitives.h"
#include "game/shoot/Boom.h"
#include "game/shoot/Bullet.h"
#include "game/shoot/Enemy.h"
#include "game/shoot/GunLoadTrigger.h"
#include "game/shoot/ShootMode.h"

namespace splurge {
namespace {

using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::TransformTrack;
using engine::Vector3;

constexpr float kFigureHeight = 2.2f;
constexpr float kModelScale = 4;  // the figure's model is scaled up by this; its death sound's pitch follows
constexpr float kAimLineLength = 30;  // metres from the muzzle: down to the spawn line's near side
constexpr float kTracerLength = 1.6f;
constexpr float kOutlinePixels = 2;

// A material whose colour is a one-pixel picture, so that tinting the material (the hit flash)
// multiplies the figure's own colours; a dark outline of a few pixels keeps a far figure readable
// against the field.
std::shared_ptr<engine::Material> Skin(const char* name, Color c) {
    // Expects channels from 0 to 1 and rounds to the nearest step: 0.45 gives 114.75 + 0.5, cut to
    // 115. The picture's alpha is fixed at 255, so the alpha of the given colour has no effect.
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
    auto material = std::make_shared<engine::Material>(name);
    material->mainTexture = std::make_shared<engine::Texture2D>(
        1, 1, std::vector<std::uint8_t>{byte(c.r), byte(c.g), byte(c.b), 255}, name);
    material->outlineColor = {0.05f, 0.04f, 0.03f, 1};
    material->outlineWidth = kOutlinePixels;
    return material;
}

// Keys are pairs of a time in seconds and a value, with rotations in degrees. A path such as
// "Torso/ArmL" names the objects from the animator's own children downwards, so renaming or
// reparenting a part means changing its tracks too.
TransformTrack Track(std::string path, std::vector<engine::Keyframe> position,
                     std::vector<engine::Keyframe> rotation, std::vector<engine::Keyframe> scale = {}) {
    return {std::move(path), std::move(position), std::move(rotation), std::move(scale)};
}

// A zombie figure: legs and a leaning torso with head and reaching arms, in the model's units.
void BuildFigure(engine::Scene& scene, GameObject& model, const EnemyKindData& k) {
    // Cancels the model's scale of kModelScale, so that the numbers below read as real units for a
    // figure of size 1: a leg of length 1 is built 0.25 long and scaled back up by 4.
    const float u = 1 / kModelScale;
    // The place given as "at" is the joint, in the parent's space, and the offset shifts only the
    // mesh away from it. Rotating the object therefore swings the part about its joint, which the
    // walk and death clips rely on.
    auto part = [&](const char* name, GameObject& parent, PrimitiveType type, Vector3 size, Vector3 at,
                    Vector3 offset, const std::shared_ptr<engine::Material>& m) -> GameObject& {
        return Solid(scene, name, &parent, at * u, Stretched(type, size * u, offset * u), m);
    };
    auto skin = Skin("ZombieSkin", k.skin);
    auto shirt = Skin("ZombieShirt", k.shirt);
    auto trousers = Skin("ZombieTrousers", k.trousers);
    // The hip is at height 1 and the mesh hangs half a unit below it, so the leg spans 1 down to 0
    // and the feet stand on the model's origin.
    part("LegL", model, PrimitiveType::Box, {0.26f, 1, 0.28f}, {-0.17f, 1, 0}, {0, -0.5f, 0}, trousers);
    part("LegR", model, PrimitiveType::Box, {0.26f, 1, 0.28f}, {0.17f, 1, 0}, {0, -0.5f, 0}, trousers);
    GameObject& torso =
        part("Torso", model, PrimitiveType::Box, {0.7f, 0.8f, 0.4f}, {0, 1, 0}, {0, 0.4f, 0}, shirt);
    // The same 12 degrees end the torso track of the emerge clip and run through the walk clip. A
    // different lean here has to be made there too, or the torso jumps when a clip takes over.
    torso.transform().SetLocalEulerAngles({12, 0, 0});
    // Placed in the torso's space, so the head follows the lean and the sway, and the eyes in turn
    // follow the head.
    GameObject& head =
        part("Head", torso, PrimitiveType::Sphere, {0.42f, 0.46f, 0.42f}, {0, 1.02f, 0.06f}, {}, skin);
    auto eye = Skin("ZombieEye", {1, 0.15f, 0.1f, 1});
    part("EyeL", head, PrimitiveType::Sphere, {0.08f, 0.08f, 0.05f}, {-0.09f, 0.04f, 0.19f}, {}, eye);
    part("EyeR", head, PrimitiveType::Sphere, {0.08f, 0.08f, 0.05f}, {0.09f, 0.04f, 0.19f}, {}, eye);
    // The shoulder is the joint and the mesh reaches 0.8 forward from it, so a turn of 0 about x
    // holds the arm out straight and a positive turn lowers it.
    part("ArmL", torso, PrimitiveType::Box, {0.2f, 0.2f, 0.8f}, {-0.45f, 0.7f, 0}, {0, 0, 0.4f}, skin);
    part("ArmR", torso, PrimitiveType::Box, {0.2f, 0.2f, 0.8f}, {0.45f, 0.7f, 0}, {0, 0, 0.4f}, skin);
}

// "Z_emerge" rises from the ground and lifts the arms, "Z_walk" staggers, "Z_death_A" falls backwards.
std::shared_ptr<engine::AnimatorController> FigureAnimations(const EnemyKindData& k) {
    // Hides the whole figure below ground at the start, with 0.2 to spare: size 1 starts 2.4 down,
    // size 2 starts 4.6 down. This depth and the walk cycle differ by kind, which is why each kind
    // gets its own controller.
    const float depth = kFigureHeight * k.size + 0.2f;
    // The figure climbs to 0.1 below ground in 1.2 seconds and settles in the last 0.3, while the
    // arms go from hanging at 80 degrees to reaching forward at 0. The keys are written out up to
    // 1.5 seconds but the clip's length is Enemy::kEmergeSeconds, so a change to one concerns the
    // other.
    AnimationClip emerge{"Z_emerge",
                         Enemy::kEmergeSeconds,
                         false,
                         {Track("", {{0, {0, -depth, 0}}, {1.2f, {0, -0.1f, 0}}, {1.5f, {0, 0, 0}}},
                                {{0, {-10, 0, 0}}, {1.5f, {0, 0, 0}}}),
                          Track("LegL", {}, {{0, {0, 0, 0}}}), Track("LegR", {}, {{0, {0, 0, 0}}}),
                          Track("Torso", {}, {{0, {25, 0, 0}}, {1.5f, {12, 0, 0}}}),
                          Track("Torso/ArmL", {}, {{0, {80, 0, 0}}, {1.5f, {0, 0, 0}}}),
                          Track("Torso/ArmR", {}, {{0, {80, 0, 0}}, {1.5f, {0, 0, 0}}})}};
    const float c = k.walkCycle;
    // The legs swing in opposition, 25 degrees each way at a quarter and three quarters of the
    // cycle: 0.225 and 0.675 seconds for a cycle of 0.9. Every track ends on the value it starts
    // with, so that the loop closes without a jerk.
    AnimationClip walk{
        "Z_walk",
        c,
        true,
        {Track("LegL", {}, {{0, {0, 0, 0}}, {c / 4, {25, 0, 0}}, {c * 3 / 4, {-25, 0, 0}}, {c, {0, 0, 0}}}),
         Track("LegR", {}, {{0, {0, 0, 0}}, {c / 4, {-25, 0, 0}}, {c * 3 / 4, {25, 0, 0}}, {c, {0, 0, 0}}}),
         Track("Torso", {}, {{0, {12, 0, -4}}, {c / 2, {12, 0, 4}}, {c, {12, 0, -4}}}),
         Track("Torso/ArmL", {}, {{0, {-6, 0, 0}}, {c / 2, {8, 0, 0}}, {c, {-6, 0, 0}}}),
         Track("Torso/ArmR", {}, {{0, {8, 0, 0}}, {c / 2, {-6, 0, 0}}, {c, {8, 0, 0}}})}};
    // The figure tips about its feet, where the model has its origin, quickly to 70 degrees and
    // then slower to 88, just short of flat. The arms finish their swing at 0.6, before the body
    // comes to rest.
    AnimationClip death{"Z_death_A",
                        0.8f,
                        false,
                        {Track("", {}, {{0, {0, 0, 0}}, {0.5f, {-70, 0, 0}}, {0.8f, {-88, 0, 0}}}),
                         Track("Torso/ArmL", {}, {{0, {0, 0, 0}}, {0.6f, {-40, 0, 20}}}),
                         Track("Torso/ArmR", {}, {{0, {0, 0, 0}}, {0.6f, {-40, 0, -20}}})}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip(emerge).AddClip(walk).AddClip(death);
    controller->AddState("Z_emerge", "Z_emerge")
        .AddState("Z_walk", "Z_walk")
        .AddState("Z_death_A", "Z_death_A");
    return controller;
}

// The root carries the body, the capsule and the Enemy component, while the figure and its
// animator sit on a child. The clips can so sink or topple the figure without moving the collider.
// The root itself is not scaled; the kind's size goes into the mass, the capsule and the child's
// scale separately.
Enemy& BuildEnemy(engine::Scene& scene, GameContext& context, ShootMode& shoot, const EnemyKindData& k,
                  int layer) {
    GameObject& root = scene.CreateTemplate(k.name);
    root.SetLayer(layer);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(60 * k.size);
    body.SetUseGravity(false);
    // Enemies push against each other, and without this a shove could tip or spin the body.
    body.SetFreezeRotation(true);
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    const float height = kFigureHeight * k.size;
    capsule.SetRadius(0.45f * k.size);
    capsule.SetHeight(height);
    // Half the height up, so that the capsule's lower end is at the root's origin, level with the
    // feet: for size 1 it is 2.2 tall around a centre at 1.1.
    capsule.SetCenter({0, height / 2, 0});

    GameObject& model = scene.CreateGameObject("Model", &root.transform());
    // Together with the division in BuildFigure only the kind's size remains: at size 1.5 the
    // scale is 6 and the figure stands 2.2 * 1.5 = 3.3 units tall.
    model.transform().SetLocalScale(Vector3::one() * (kModelScale * k.size));
    BuildFigure(scene, model, k);
    // Sits on the model, not on the root, because the track paths start at the model's children.
    model.AddComponent<engine::Animator>(FigureAnimations(k));

    auto& enemy = root.AddComponent<Enemy>(context);
    enemy.mode = shoot;
    enemy.defaultHp = k.defaultHp;
    enemy.speed = k.speed;
    enemy.diffcult = k.diffcult;
    enemy.spawnPostionAddtive = k.spawnPostionAddtive;
    enemy.rigidbody = body;
    enemy.clder = capsule;
    return enemy;
}

// The head pulses in flight and flashes on a hit; the tracer behind it goes out on a hit and fades
// with the head at the end of its range.
std::shared_ptr<engine::AnimatorController> BulletAnimations() {
    // The tracer has a constant track here because the other two clips shrink it to nothing; this
    // one states its full scale again.
    AnimationClip idle{
        "bulletIdle",
        0.3f,
        true,
        {Track("Glow", {}, {}, {{0, {1, 1, 1}}, {0.15f, {1.25f, 1.25f, 1.25f}}, {0.3f, {1, 1, 1}}}),
         Track("Tracer", {}, {}, {{0, {1, 1, 1}}})}};
    AnimationClip hit{
        "BulletHit",
        0.25f,
        false,
        {Track("Glow", {}, {}, {{0, {1, 1, 1}}, {0.08f, {2.6f, 2.6f, 2.6f}}, {0.25f, {0, 0, 0}}}),
         Track("Tracer", {}, {}, {{0, {1, 1, 1}}, {0.08f, {0, 0, 0}}})}};
    AnimationClip die{"bulletDie",
                      0.6f,
                      false,
                      {Track("Glow", {}, {}, {{0, {1, 1, 1}}, {0.6f, {0, 0, 0}}}),
                       Track("Tracer", {}, {}, {{0, {1, 1, 1}}, {0.6f, {0, 0, 0}}})}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip(idle).AddClip(hit).AddClip(die);
    controller->AddState("bulletIdle", "bulletIdle")
        .AddState("BulletHit", "BulletHit")
        .AddState("bulletDie", "bulletDie");
    return controller;
}

// The gun on the desk's far edge: its pivot turns, its body recoils ("GunShoot") with the barrel,
// a faint aim line runs from the muzzle down the field, and the inactive bullet template sits at the
// muzzle.
Gun& BuildGun(engine::Scene& scene, GameContext& context, GameObject& mode, const ShootData& d,
              ShootMode& shoot) {
    // Everything that must turn with the aim hangs from this pivot, and d.muzzle is measured in
    // its space.
    GameObject& pivot = scene.CreateGameObject("GunPivot", &mode.transform());
    pivot.transform().SetLocalPosition(d.gunPivot);
    auto metal = Paint("GunMetal", {0.28f, 0.3f, 0.34f});
    auto dark = Paint("GunBarrel", {0.14f, 0.15f, 0.17f});
    auto gold = Paint("GunGold", {0.95f, 0.76f, 0.25f});
    Solid(scene, "GunBase", &pivot, {0, 0.06f, 0}, Stretched(PrimitiveType::Cylinder, {0.6f, 0.06f, 0.6f}),
          metal);
    // The object stays at the pivot's origin and only its mesh is shifted into place. The recoil
    // clip sets this object's position outright and ends at zero, so a rest position other than
    // zero would be lost after a shot.
    GameObject& body = Solid(scene, "Body", &pivot, {0, 0, 0},
                             Stretched(PrimitiveType::Box, {0.42f, 0.26f, 0.62f}, {0, 0.26f, -0.12f}), metal);
    Solid(scene, "Trim", &body, {0, 0.4f, -0.12f}, Stretched(PrimitiveType::Box, {0.3f, 0.03f, 0.5f}), gold);
    // The barrel runs from inside the body to the muzzle; a thicker ring marks its end.
    const float barrelStart = 0.1f, barrelLength = d.muzzle.z - barrelStart;
    // The cylinder's measure along its axis is half its length, hence the halving. With the
    // default muzzle at 0.75 the barrel is 0.65 long, centred at 0.425, and so runs from 0.1 to
    // 0.75.
    GameObject& barrel = Solid(scene, "Barrel", &body, {0, d.muzzle.y, barrelStart + barrelLength / 2},
                               Stretched(PrimitiveType::Cylinder, {0.14f, barrelLength / 2, 0.14f}), dark);
    // Lays the cylinder's upright axis along z, the direction of fire.
    barrel.transform().SetLocalEulerAngles({90, 0, 0});
    // Half its length, 0.06, behind the muzzle, so that the ring's front face is flush with the
    // barrel's end.
    GameObject& ring = Solid(scene, "Muzzle", &body, {0, d.muzzle.y, d.muzzle.z - 0.06f},
                             Stretched(PrimitiveType::Cylinder, {0.2f, 0.06f, 0.2f}), metal);
    ring.transform().SetLocalEulerAngles({90, 0, 0});
    Solid(scene, "Sight", &body, {0, d.muzzle.y + 0.12f, 0.0f},
          Stretched(PrimitiveType::Box, {0.05f, 0.08f, 0.16f}), dark);

    auto aim = Paint("AimLine", {1, 0.3f, 0.2f, 0.7f});
    aim->transparent = true;
    aim->castsShadows = false;
    aim->emission = {0.9f, 0.2f, 0.12f, 1};
    // Centred half its length beyond the muzzle so that it begins there. It hangs from the pivot
    // and not from the body, so it turns with the aim but does not jerk with the recoil.
    Solid(scene, "AimLine", &pivot, {0, d.muzzle.y, d.muzzle.z + kAimLineLength / 2},
          Stretched(PrimitiveType::Box, {0.05f, 0.01f, kAimLineLength}), aim);

    // The first key already holds the full kick of 0.09 backwards, so the body jumps back at once
    // and then glides home in 0.12 seconds.
    AnimationClip recoil{
        "GunShoot", 0.12f, false, {Track("Body", {{0, {0, 0, -0.09f}}, {0.12f, {0, 0, 0}}}, {})}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip(recoil);
    controller->AddState("Idle", "").AddState("GunShoot", "GunShoot");
    auto& recoiling = pivot.AddComponent<engine::Animator>(controller);
    auto& gun = pivot.AddComponent<Gun>();
    gun.anim = recoiling;

    // A child of the pivot rather than a scene template, so that its place and direction are those
    // of the muzzle at whatever angle the gun has.
    GameObject& bullet = scene.CreateGameObject("Bullet", &pivot.transform());
    bullet.transform().SetLocalPosition(d.muzzle);
    bullet.SetLayer(d.bulletLayer);
    auto& trigger = bullet.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(d.bulletRadius);
    // A trigger reports what it touches without pushing it, so a shot does not shove the enemy it
    // meets.
    trigger.SetIsTrigger(true);
    // A bright head and a tracer streak behind it, so that a shot reads at any distance.
    auto glow = Paint("BulletGlow", {1, 0.9f, 0.35f});
    glow->emission = {1, 0.8f, 0.3f, 1};
    glow->castsShadows = false;
    Solid(scene, "Glow", &bullet, {}, Stretched(PrimitiveType::Sphere, {0.2f, 0.2f, 0.34f}), glow);
    auto streak = Paint("BulletTracer", {1, 0.75f, 0.3f, 0.55f});
    streak->transparent = true;
    streak->castsShadows = false;
    streak->emission = {0.9f, 0.55f, 0.15f, 1};
    // The tracer's mesh lies behind its pivot, which sits on the head, so that it shrinks towards it.
    Solid(scene, "Tracer", &bullet, {},
          Stretched(PrimitiveType::Box, {0.07f, 0.07f, kTracerLength}, {0, 0, -kTracerLength / 2}), streak);
    auto& component = bullet.AddComponent<Bullet>(context);
    component.mode = shoot;
    component.enemyLayer = d.enemyLayer;
    component.clder = trigger;
    component.anim = bullet.AddComponent<engine::Animator>(BulletAnimations());
    // Kept inactive because this object is the pattern for shots and not a shot itself.
    bullet.SetActive(false);
    shoot.bulletPrefab = component;
    return gun;
}

// The collider and the visible fire are both made from boomRadius beneath the same root scale, so
// they grow together when the data changes. With the defaults the fire is 2 across, times 3, so 6
// units at its widest.
GameObject& BuildBoom(engine::Scene& scene, GameContext& context, ShootMode& shoot, const ShootData& d) {
    GameObject& boom = scene.CreateTemplate("Boom");
    boom.SetLayer(d.boomLayer);
    boom.transform().SetLocalScale(Vector3::one() * d.boomScale);
    auto& sphere = boom.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(d.boomRadius);
    sphere.SetIsTrigger(true);
    auto fire = Paint("BoomFire", {1, 0.55f, 0.15f, 0.6f});
    fire->transparent = true;
    const float diameter = 2 * d.boomRadius;
    Solid(scene, "Fire", &boom, {}, Stretched(PrimitiveType::Sphere, {diameter, diameter, diameter}), fire);
    // The fire bursts from a fifth of its size to full size in 0.2 seconds and has shrunk to
    // nothing at 1 second. These key times are fixed, while the clip's length follows
    // Boom::kLifetime.
    AnimationClip blast{
        "Boom",
        Boom::kLifetime,
        false,
        {Track("Fire", {}, {}, {{0, {0.2f, 0.2f, 0.2f}}, {0.2f, {1, 1, 1}}, {1, {0, 0, 0}}})}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip(blast);
    controller->AddState("Boom", "Boom");
    boom.AddComponent<engine::Animator>(controller);
    auto& explosion = boom.AddComponent<Boom>(context);
    explosion.collider = sphere;
    explosion.mode = shoot;
    explosion.enemyLayer = d.enemyLayer;
    return boom;
}

// The field beyond the desk: ground, spawn line, death line; the load zone and the ammunition bar,
// which is returned.
engine::Transform& BuildField(engine::Scene& scene, GameObject& mode, const ShootData& d, ShootMode& shoot) {
    // The ground begins a little on the desk's side of the death line, so that the line lies on
    // it. With the defaults it runs from 1.6 to 46.6, centred at 24.1.
    const float start = d.diePoint.z - 0.6f;
    // Half its thickness of 0.1 below zero, which puts the top surface at height 0.
    Solid(scene, "Field", &mode, {0, -0.05f, start + d.fieldLength / 2},
          Stretched(PrimitiveType::Box, {d.fieldWidth, 0.1f, d.fieldLength}),
          GroundPaint("FieldGround", {0.2f, 0.24f, 0.16f}));
    GameObject& die = Solid(scene, "DiePoint", &mode, d.diePoint,
                            Stretched(PrimitiveType::Box, {d.fieldWidth, 0.03f, 0.12f}),
                            GroundPaint("DieLine", {0.95f, 0.15f, 0.1f}));
    // The controller gets the drawn line's own transform, so the line seen and the point it works
    // with cannot drift apart.
    shoot.diePoint = die.transform();
    const Vector3 spawnCentre = (d.creatPointMin + d.creatPointMax) * 0.5f;
    // Reaches half a unit past each spawn point: from -6 to 6 it is 13 wide. The absolute value
    // keeps the width positive when the data gives the two points in the other order.
    Solid(scene, "SpawnLine", &mode, spawnCentre,
          Stretched(PrimitiveType::Box, {std::abs(d.creatPointMax.x - d.creatPointMin.x) + 1, 0.02f, 0.6f}),
          GroundPaint("SpawnLine", {0.12f, 0.1f, 0.08f}));
    GameObject& min = scene.CreateGameObject("CreatPointMin", &mode.transform());
    min.transform().SetLocalPosition(d.creatPointMin);
    GameObject& max = scene.CreateGameObject("CreatPointMax", &mode.transform());
    max.transform().SetLocalPosition(d.creatPointMax);
    shoot.creatPointMin = min.transform();
    shoot.CreatPointMax = max.transform();

    GameObject& load = scene.CreateGameObject("GunLoad", &mode.transform());
    // Keeps the zone out of the way of rays that skip this layer; it is an invisible box standing
    // in front of other things.
    load.SetLayer(static_cast<int>(engine::kIgnoreRaycastLayer));
    load.transform().SetLocalPosition(d.loadCentre);
    auto& zone = load.AddComponent<engine::BoxCollider>();
    zone.SetSize(d.loadSize);
    zone.SetIsTrigger(true);
    load.AddComponent<GunLoadTrigger>().mode = shoot;
    auto pad = Paint("LoadPad", {0.3f, 0.9f, 0.45f, 0.45f});
    pad->transparent = true;
    // Takes the zone's own height back out so that the pad lies just above height 0: with a centre
    // at 0.45 it is placed at -0.43, which comes to 0.02.
    Solid(scene, "LoadPad", &load, {0, 0.02f - d.loadCentre.y, 0},
          Stretched(PrimitiveType::Box, {d.loadSize.x, 0.03f, d.loadSize.z}), pad);

    // The bar lives under a parent of a tenth scale, so that its scale (8 wide, 0.4 a bullet) keeps
    // it desk-sized.
    GameObject& barRoot = scene.CreateGameObject("BulletShowRoot", &mode.transform());
    barRoot.transform().SetLocalPosition(d.indicator);
    barRoot.transform().SetLocalScale(Vector3::one() * 0.1f);
    // The mesh stands on its pivot, half its height up, so stretching the bar upwards leaves its
    // foot in place.
    GameObject& bar = Solid(scene, "BulletShow", &barRoot, {},
                            Stretched(PrimitiveType::Box, {0.25f, 1, 0.25f}, {0, 0.5f, 0}),
                            Paint("BulletBar", {1, 0.8f, 0.2f}));
    GameObject& pose = scene.CreateGameObject("LoadPose", &bar.transform());
    pose.transform().SetLocalEulerAngles({0, 90, 0});
    return bar.transform();
}

// The camera's way into the mode ("shootModCamera") and back ("camera"), added to the desk
// camera's own states; they run in real time, since the mode's intro stops the game's clock.
void AddCameraStates(engine::Animator& camera, const ShootData& d) {
    // Works on a copy, which keeps the states the camera already has and leaves the original
    // controller unchanged. The animator must already have a controller, since it is dereferenced
    // here.
    auto controller = std::make_shared<engine::AnimatorController>(*camera.controller());
    controller->AddClip(
        {"shootModCamera",
         0.5f,
         false,
         {Track("", {{0, {0, 0, 0}}, {0.5f, d.cameraOffset}}, {{0, {0, 0, 0}}, {0.5f, d.cameraTurn}})}});
    // The exact reverse of the clip above: it starts from the pose that one ends in, so a change
    // to either needs the same change in the other.
    controller->AddClip(
        {"camera",
         0.5f,
         false,
         {Track("", {{0, d.cameraOffset}, {0.5f, {0, 0, 0}}}, {{0, d.cameraTurn}, {0.5f, {0, 0, 0}}})}});
    controller->AddState("shootModCamera", "shootModCamera").AddState("camera", "camera");
    camera.SetController(controller);
    camera.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
}

// A file that fails to load is logged and gives a sound without a clip, so that one missing file
// does not stop the scene from being built. The audio manager is kept as a plain pointer and has
// to outlive the sound.
AudioObject Sound(engine::AssetLoader& loader, AudioManager& audio, const char* file, float volume = 1) {
    AudioObject sound;
    sound.audioManager = &audio;
    sound.volume = volume;
    if (auto clip = loader.LoadNow<engine::AudioClip>(std::string("Assets/Audio/") + file))
        sound.audioClip = *clip;
    else
        engine::Log::Error(clip.error());
    return sound;
}

void SetLayers(engine::PhysicsWorld& physics, const ShootData& d) {
    // Bullets and blasts look for enemies only; enemies jostle each other but ignore the desk's notes.
    for (int layer = 0; layer < 32; ++layer) {
        // Sets the pair with each of the 32 layers, so bullets and blasts also ignore their own
        // kind and each other. With the defaults layer 10 meets layer 7 and no other.
        physics.SetLayerCollision(d.bulletLayer, layer, layer == d.enemyLayer);
        physics.SetLayerCollision(d.boomLayer, layer, layer == d.enemyLayer);
    }
}

}  // namespace

// Needs context.lang and context.audioManager to be set, since both are dereferenced. It has to
// run before BuildShootUI, which writes into the gun and the level-up view that are attached to
// the controller here.
ShootMode& BuildShootScene(engine::Engine& engine, GameContext& context, const ShootData& d,
                           Behavior& behavior, engine::Animator* cameraAnim, int moneyLayer) {
    engine::Scene& scene = engine.scene();
    SetLayers(engine.physics(), d);
    engine.physics().SetLayerCollision(d.enemyLayer, moneyLayer, false);

    GameObject& mode = scene.CreateGameObject("ShootMode");
    auto& shoot = mode.AddComponent<ShootMode>(context);
    auto& spawner = mode.AddComponent<EnemySpawner>();
    auto& levelUp = mode.AddComponent<LevelUpView>(*context.lang);
    shoot.spawner = spawner;
    shoot.levelUpView = levelUp;
    shoot.behavior = behavior;
    // Built before the gun because it makes the ammunition bar that the gun is given next.
    engine::Transform& bar = BuildField(scene, mode, d, shoot);
    Gun& gun = BuildGun(scene, context, mode, d, shoot);
    gun.bulletShowObj = bar;
    shoot.gun = gun;
    shoot.boomPrefab = BuildBoom(scene, context, shoot, d);
    // One template per kind, in the order of the data's list.
    for (const EnemyKindData& kind : d.enemies)
        spawner.enemyPrefabs.emplace_back(BuildEnemy(scene, context, shoot, kind, d.enemyLayer));
    // Without a camera animator the mode is still built, just without its camera moves.
    if (cameraAnim) AddCameraStates(*cameraAnim, d);

    spawner.diffcultCurves = d.diffcultCurves;
    spawner.spawnEnemyRate = d.spawnEnemyRate;
    shoot.timeToDiffcult = d.timeToDiffcult;
    shoot.diffcultToEnemyHpScale = d.diffcultToEnemyHpScale;
    shoot.expConfigs = d.expConfigs;
    shoot.levelUpConfigs = d.levelUpConfigs;

    engine::AssetLoader& loader = engine.assets();
    AudioManager& audio = *context.audioManager;
    shoot.shootAudio = Sound(loader, audio, "shot.wav", 0.6f);
    shoot.emptyBullet = Sound(loader, audio, "empty_click.wav");
    shoot.hitAudio = Sound(loader, audio, "hit.wav", 0.5f);
    shoot.dieAudio = Sound(loader, audio, "enemy_death.wav");
    // The enemies' voices share a group: while a hit and a death sound play together, neither
    // restarts over them.
    auto& voices = shoot.gameObject().AddComponent<AudioObjectGroup>();
    // The groups are set only now because each assignment from Sound replaces the whole object,
    // and a group set earlier would be lost. The same holds for the music's loop and type below.
    shoot.hitAudio.audioObjectGroup = voices;
    shoot.dieAudio.audioObjectGroup = voices;
    shoot.loadingAudio = Sound(loader, audio, "note_load.wav");
    levelUp.levelUpAudio = Sound(loader, audio, "level_up.wav");
    shoot.gbm = Sound(loader, audio, "shoot_music.wav", 0.5f);
    shoot.gbm.loopType = AudioLoopType::Loop;
    shoot.gbm.audioType = AudioType::Music;
    return shoot;
}

}  // namespace splurge
