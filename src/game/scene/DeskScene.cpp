/*
 * Builds the 3D scene of the desk toy from DeskData and wires it to its controller. BuildDeskScene
 * runs the helpers in turn: materials, camera, desk and button, then the Behavior component, and
 * last the note and hand templates. The notes need both the materials and the controller, hence
 * their late place. The scene owns the objects; the helpers hand back references or pointers to
 * them, which end up in Behavior's fields. A picture or sound that fails to load is logged and the
 * build goes on without it.
 */
#include "game/scene/DeskScene.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryOptions.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/context/GameContext.h"
#include "game/scatter/Behavior.h"
#include "game/scatter/Destroy.h"
#include "game/scatter/Hand.h"
#include "game/scatter/Money.h"
#include "game/scene/Primitives.h"
#include "game/ui/CameraFitter.h"

namespace splurge {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The same, with the picture laid on from above: the button's top shows it whole and round, the
// side takes the picture's rim.
std::shared_ptr<const engine::Mesh> TopMapped(engine::PrimitiveType type, Vector3 scale) {
    // Works on its own copy of the mesh, so the one that Stretched returned keeps its texture
    // coordinates.
    auto mesh = std::make_shared<engine::Mesh>(*Stretched(type, scale));
    // Projects x and z straight down onto the picture. With a width of 0.56, x = -0.28 gives u = 0
    // and x = 0.28 gives u = 1, while v runs the other way along z. The mesh must already have one
    // uv per vertex, and the scale must not be 0 in x or z.
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
        mesh->uvs[i] = {mesh->vertices[i].x / scale.x + 0.5f, 0.5f - mesh->vertices[i].z / scale.z};
    return mesh;
}

// A material showing the picture at `address` (white, so the picture keeps its colours), or the
// plain colour when there is no picture.
std::shared_ptr<engine::Material> Picture(engine::AssetLoader& loader, const char* name,
                                          const std::string& address, Color fallback) {
    // The fallback paint is made first and changed only after the picture has loaded, so a failed
    // load leaves the plain colour.
    auto material = Paint(name, fallback);
    if (address.empty()) return material;
    if (auto picture = loader.LoadNow<engine::Texture2D>(address)) {
        material->mainTexture = *picture;
        material->color = Color::white();
    } else {
        engine::Log::Error(picture.error());
    }
    return material;
}

// A camera on a rig: the rig holds the pose, so that the shake animates the camera's local offset.
engine::Animator& BuildCamera(engine::Scene& scene, const DeskData& d) {
    GameObject& rig = scene.CreateGameObject("CameraRig");
    // The direction is the difference of the two points, so the camera position and lookAt must
    // not coincide.
    rig.transform().SetPositionAndRotation(
        d.cameraPosition, engine::Quaternion::LookRotation(d.cameraLookAt - d.cameraPosition));
    GameObject& cameraObject = scene.CreateGameObject("Main Camera", &rig.transform());
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = d.fieldOfView;
    auto& fitter = rig.AddComponent<CameraFitter>();
    fitter.camera = camera;
    fitter.lookAt = d.cameraLookAt;
    fitter.fitWidth = d.cameraFitWidth;
    // Init comes after the camera, lookAt and fitWidth have been filled in.
    fitter.Init();
    camera.backgroundColor = {0.09f, 0.1f, 0.13f, 1};

    engine::AnimationClip shake;
    shake.name = "cameraShake";
    shake.length = 0.4f;
    // The empty path means the animator's own object, the camera below the rig. Offsets swing from
    // side to side and shrink, 0.06 then 0.05, 0.04 and 0.02 metres in x. The first and last keys
    // are zero, so the view ends exactly at the rig's pose.
    shake.tracks.push_back({"",
                            {{0, {0, 0, 0}},
                             {0.05f, {0.06f, -0.04f, 0}},
                             {0.1f, {-0.05f, 0.05f, 0}},
                             {0.17f, {0.04f, -0.03f, 0}},
                             {0.25f, {-0.02f, 0.02f, 0}},
                             {0.4f, {0, 0, 0}}},
                            {},
                            {}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip(shake);
    controller->AddState("Idle", "");
    controller->AddState("cameraShake", "cameraShake");

    GameObject& light = scene.CreateGameObject("Directional Light");
    light.transform().SetRotation(engine::Quaternion::LookRotation({0.35f, -1, 0.55f}));
    light.AddComponent<engine::Light>().intensity = 1.1f;
    return cameraObject.AddComponent<engine::Animator>(controller);
}

// The desk, and the surface the hands glide on.
struct Desk {
    // Both objects belong to the scene; these are references for wiring up the controller.
    GameObject& desk;
    GameObject& handPlane;
};

Desk BuildDesk(engine::Engine& engine, const DeskData& d) {
    engine::Scene& scene = engine.scene();
    auto wood = Picture(engine.assets(), "DeskWood", d.deskTexture, {0.56f, 0.36f, 0.21f});
    // The board is centred half its thickness below the origin, at y = -0.08 for 0.16, which puts
    // its top at y = 0. The heights of the legs, floor and button count from there.
    GameObject& desk = Solid(scene, "桌子", nullptr, {0, -d.deskSize.y / 2, 0},
                             Stretched(engine::PrimitiveType::Box, d.deskSize), wood);
    // The collider reaches further down than the board: a note pressed into it by the pile comes back
    // up instead of through.
    auto& top = desk.AddComponent<engine::BoxCollider>();
    // Taking the larger of the two keeps the collider at least as thick as the board. The centre
    // is then lowered to keep the tops level: with a depth of 1 it lies at 0.08 - 0.5 = -0.42 in
    // the board's space, so in the world the collider reaches from y = 0 down to -1.
    const float depth = std::max(d.deskSize.y, d.deskColliderDepth);
    top.SetSize({d.deskSize.x, depth, d.deskSize.z});
    top.SetCenter({0, d.deskSize.y / 2 - depth / 2, 0});
    top.SetFriction(d.deskFriction);

    // Legs and floor are for the eye only: what falls off the desk meets the kill zone first.
    const float legHeight = d.floorDepth - d.deskSize.y;
    // Legs fill the gap between the board's underside and the floor: 1.5 - 0.16 = 1.34 metres,
    // from y = -0.16 to -1.5. The floor depth must exceed the board's thickness for them to have a
    // height.
    const Vector3 legSize{0.16f, legHeight, 0.16f};
    auto legMesh = Stretched(engine::PrimitiveType::Box, legSize);
    auto legWood = Paint("DeskLeg", {0.4f, 0.25f, 0.15f});
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            Solid(scene, "DeskLeg", nullptr,
                  {sx * (d.deskSize.x / 2 - 0.2f), -d.deskSize.y - legHeight / 2,
                   sz * (d.deskSize.z / 2 - 0.2f)},
                  legMesh, legWood);
    Solid(scene, "Floor", nullptr, {0, -d.floorDepth - 0.05f, 0},
          Stretched(engine::PrimitiveType::Box, {60, 0.1f, 60}), GroundPaint("Floor", {0.17f, 0.18f, 0.22f}));

    // With the default data the zone spans y = -11.4 to -1.4, so its upper face lies 0.1 above the
    // floor at -1.5. As a trigger it does not stop bodies; the Destroy component beside it deals
    // with them.
    GameObject& kill = scene.CreateGameObject("KillZone");
    kill.transform().SetPosition(d.killZoneCentre);
    auto& zone = kill.AddComponent<engine::BoxCollider>();
    zone.SetSize(d.killZoneSize);
    zone.SetIsTrigger(true);
    kill.AddComponent<Destroy>();

    // This has a collider and no renderer, so it is not drawn. Its layer is the one that
    // BuildDeskScene takes out of all collisions, so notes fall through it.
    GameObject& plane = scene.CreateGameObject("HandPlane");
    plane.SetLayer(d.handPlaneLayer);
    plane.transform().SetPosition({0, d.handPlaneHeight, 0});
    plane.AddComponent<engine::BoxCollider>().SetSize({d.handPlaneSize, 0.02f, d.handPlaneSize});
    return {desk, plane};
}

// The big red button: a base on the desk and the cap "button" that the animations push down.
struct Button {
    // The animator sits on the button's root, the audio source on the cap. All three pointers are
    // set, even when the click sound failed to load.
    GameObject* cap;
    engine::Animator* anim;
    engine::AudioSource* click;
};

// The root stands at the button's place and the parts below it use local heights, so moving the
// root moves base, cap and animation together. A cylinder's y scale is half its height here, while
// box sizes are full, which is why the cap's mesh takes buttonHeight / 2 and its collider
// buttonHeight.
Button BuildButton(engine::Engine& engine, const DeskData& d) {
    engine::Scene& scene = engine.scene();
    GameObject& root = scene.CreateGameObject("ButtonRoot");
    root.transform().SetPosition(d.buttonPosition);
    const float baseHeight = 0.06f;
    Solid(scene, "ButtonBase", &root, {0, baseHeight / 2, 0},
          Stretched(engine::PrimitiveType::Cylinder,
                    {d.buttonDiameter * 1.35f, baseHeight / 2, d.buttonDiameter * 1.35f}),
          Paint("ButtonBase", {0.2f, 0.21f, 0.24f}));
    // Heights of the cap's centre at rest and pressed. The defaults give up = 0.06 + 0.06 = 0.12,
    // with the cap standing on the base, and down = 0.12 - 0.07 = 0.05, with its top at 0.11,
    // still above the base's 0.06.
    const float up = baseHeight + d.buttonHeight / 2;
    const float down = up - d.buttonTravel;
    GameObject& cap = Solid(
        scene, "button", &root, {0, up, 0},
        TopMapped(engine::PrimitiveType::Cylinder, {d.buttonDiameter, d.buttonHeight / 2, d.buttonDiameter}),
        Picture(engine.assets(), "ButtonCap", d.buttonTexture, {0.86f, 0.14f, 0.12f}));
    cap.AddComponent<engine::BoxCollider>().SetSize({d.buttonDiameter, d.buttonHeight, d.buttonDiameter});

    // The track finds the cap by the object name "button", so the two must be renamed together.
    // The release clip starts at the height where the press ends, which avoids a jump between
    // them.
    engine::AnimationClip press{
        "click", 0.06f, false, {{"button", {{0, {0, up, 0}}, {0.06f, {0, down, 0}}}, {}, {}}}};
    engine::AnimationClip release{
        "ClickUp", 0.12f, false, {{"button", {{0, {0, down, 0}}, {0.12f, {0, up, 0}}}, {}, {}}}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip(press);
    controller->AddClip(release);
    controller->AddState("Idle", "");
    controller->AddState("click", "click");
    controller->AddState("ClickUp", "ClickUp");
    auto& anim = root.AddComponent<engine::Animator>(controller);

    auto& click = cap.AddComponent<engine::AudioSource>();
    if (auto clip = engine.assets().LoadNow<engine::AudioClip>("Assets/Audio/click.wav"))
        click.SetClip(*clip);
    else
        engine::Log::Error(clip.error());
    return {&cap, &anim, &click};
}

// Builds one banknote as a template that is copied later, not as an object lying in the scene.
// mats must not be empty, or size() - 1 would wrap round; Materials supplies at least three.
Money& BuildNote(engine::Scene& scene, Behavior& behavior, const char* name, const NoteData& note, int layer,
                 const std::vector<std::shared_ptr<engine::Material>>& mats) {
    GameObject& object = scene.CreateTemplate(name);
    object.SetTag("Money");
    object.SetLayer(layer);
    // Caps the index at the last material: a note asking for 15 when there are three gets number
    // 2.
    const std::size_t material =
        std::min<std::size_t>(static_cast<std::size_t>(note.material), mats.size() - 1);
    object.AddComponent<engine::MeshRenderer>(Stretched(engine::PrimitiveType::Box, note.size),
                                              mats[material]);
    // Bands of paper, a little proud of the notes: one across a bundle, two crossing on a brick.
    const auto band = Paint("MoneyBand", {0.96f, 0.93f, 0.82f});
    // Bands are sized from the note, so they fit any template. They stand out by 4 percent in
    // total: on a bundle 0.05 high the band is 0.052, 0.001 on either side. The collider below
    // keeps the plain note size, so the bands do not affect stacking.
    const engine::Vector3 s = note.size;
    if (note.bands >= 1)
        Solid(scene, "Band", &object, {},
              Stretched(engine::PrimitiveType::Box, {s.x * 0.18f, s.y * 1.04f, s.z * 1.04f}), band);
    if (note.bands >= 2)
        Solid(scene, "Band", &object, {},
              Stretched(engine::PrimitiveType::Box, {s.x * 1.04f, s.y * 1.04f, s.z * 0.22f}), band);
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetSize(note.size);
    collider.SetFriction(note.friction);
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetMass(note.mass);
    body.SetDrag(note.drag);
    body.SetAngularDrag(note.angularDrag);
    // Notes pile up by the thousand: settled ones leave the simulation until something disturbs them.
    body.SetFreezeWhenSettled(true);
    auto& money = object.AddComponent<Money>();
    // rig and collider refer to the template's own parts, while behavior refers to the one
    // controller in the scene.
    money.rig = body;
    money.collider = collider;
    money.behavior = behavior;
    return money;
}

Hand& BuildHand(engine::Scene& scene, const DeskData& d) {
    GameObject& object = scene.CreateTemplate("Hand");
    // On this layer the hand is passed over by raycasts that leave the ignore layer out.
    object.SetLayer(static_cast<int>(engine::kIgnoreRaycastLayer));
    auto& spring = object.AddComponent<engine::SpringJoint>();
    spring.SetSpring(d.handSpring);
    spring.SetDamper(d.handDamper);
    auto& hand = object.AddComponent<Hand>();
    hand.spriteJoint = spring;
    return hand;
}

DeskScene Materials(engine::Engine& engine, const DeskData& d) {
    DeskScene out;
    const char* names[] = {"MoneyNote", "MoneyBundle", "MoneyBrick"};
    // At least three materials are made, one for each default template, even if the data names no
    // pictures. With five pictures the last two are called Money3 and Money4.
    const std::size_t count = std::max<std::size_t>(d.moneyTextures.size(), 3);
    for (std::size_t i = 0; i < count; ++i) {
        out.moneyMats.push_back(
            std::make_shared<engine::Material>(i < 3 ? names[i] : "Money" + std::to_string(i)));
        std::shared_ptr<engine::Texture2D> picture;
        if (i < d.moneyTextures.size()) {
            if (auto loaded = engine.assets().LoadNow<engine::Texture2D>(d.moneyTextures[i]))
                picture = *loaded;
            else
                engine::Log::Error(loaded.error());
        }
        // Without its picture a note still reads as money.
        if (!picture) out.moneyMats.back()->color = {0.55f, 0.78f, 0.5f};
        // Pushed even when null, so that index i means the same note in both lists. The picture is
        // not set on the material here.
        out.moneyTextures.push_back(picture);
    }
    return out;
}

}  // namespace

// Call once the engine's scene, physics and assets and the context's audio manager exist. The
// returned struct holds a handle to the controller and shares the note materials and pictures with
// the caller.
DeskScene BuildDeskScene(engine::Engine& engine, GameContext& context, const DeskData& d) {
    engine::Scene& scene = engine.scene();
    engine::PhysicsWorld& physics = engine.physics();
    // Turns off the hand plane's collisions with all 32 layers, its own included.
    for (int layer = 0; layer < 32; ++layer) physics.SetLayerCollision(d.handPlaneLayer, layer, false);

    DeskScene out = Materials(engine, d);
    engine::Animator& cameraAnim = BuildCamera(scene, d);
    Desk desk = BuildDesk(engine, d);
    Button button = BuildButton(engine, d);

    GameObject& spawn = scene.CreateGameObject("CreatMoneyPoint");
    spawn.transform().SetPosition(d.creatMoneyPoint);
    GameObject& shootSpawn = scene.CreateGameObject("CreatMoneyPointForShoot");
    shootSpawn.transform().SetPosition(d.creatMoneyPointForShoot);

    GameObject& controller = scene.CreateGameObject("Behavior");
    controller.transform().SetPosition(d.controller);
    // Created before the templates, because each note stores a handle to it; its fields are filled
    // in afterwards, below.
    auto& behavior = controller.AddComponent<Behavior>(context);
    behavior.button = *button.cap;
    behavior.desk = desk.desk;
    behavior.anim = button.anim;
    behavior.clickAudio = button.click;
    if (auto clip = engine.assets().LoadNow<engine::AudioClip>("Assets/Audio/note_throw.wav"))
        behavior.throwAudio.audioClip = *clip;
    else
        engine::Log::Error(clip.error());
    behavior.throwAudio.volume = 0.7f;
    // A raw pointer that owns nothing, so the context's audio manager must outlive its use here.
    behavior.throwAudio.audioManager = context.audioManager.get();
    behavior.cameraAnim = cameraAnim;
    behavior.money = BuildNote(scene, behavior, "Money", d.money, d.moneyLayer, out.moneyMats);
    behavior.money100 = BuildNote(scene, behavior, "Money100", d.money100, d.moneyLayer, out.moneyMats);
    behavior.money10000 = BuildNote(scene, behavior, "Money10000", d.money10000, d.moneyLayer, out.moneyMats);
    behavior.creatMoneyPoint = spawn.transform();
    behavior.creatMoneyPointForShoot = shootSpawn.transform();
    behavior.handPrefab = BuildHand(scene, d);
    behavior.handChecker = desk.handPlane.transform();
    // These three are bit masks, unlike d.moneyLayer above, which is the layer index given to the
    // note templates.
    behavior.defaultLayer = d.defaultLayer;
    behavior.handCheckLayer = d.handCheckLayer;
    behavior.moneyLayer = d.moneyLayerMask;
    behavior.shakeStrong = d.shakeStrong;
    out.behavior = behavior;
    return out;
}

}  // namespace splurge
