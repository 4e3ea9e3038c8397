/*
 * Fills an engine's scene, from code alone, with a small desk view and an overlay. BuildTestDesk
 * is the entry point: it places the camera and light, then the desk and the notes through Box,
 * with pictures from LoadTexture, and last a canvas with a panel, a button and a bar. Materials
 * are shared between objects through shared_ptr, while the scene creates the objects. The notes'
 * scatter comes from a fixed seed, so one build lays out the same pile on each run. Nothing
 * already in the scene is removed, so a second call would add a second desk under the same names.
 */
#pragma once

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace splurge::testing {

// A desk toy of the window's own, for drawing tests and the frame-time benchmark: a camera and a
// sun over a wooden desk, a red button, `notes` banknotes piled on the desk (as bodies that freeze
// once settled, when `bodies` is set) and a counter panel with a Chinese text.
struct TestDeskOptions {
    // With 252 notes to a layer, 2000 make seven full layers and 236 notes on an eighth; zero or
    // less leaves the desk bare.
    int notes = 2000;
    // Also decides whether the desk gets a collider; without bodies the notes simply stay where
    // they are placed.
    bool bodies = true;
    std::string counter = "$2000万\n但代价是:头发2000根";
};

// Gives null both when the file can't be read and when its bytes don't decode, with no message.
// BuildTestDesk stores the result unchecked, so a wrong assets directory shows up as missing
// pictures and not as a failed call.
inline std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& path) {
    auto bytes = engine::ReadWholeFile(path);
    if (!bytes) return nullptr;
    auto texture = engine::Texture2D::FromImage(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), path);
    return texture ? std::make_shared<engine::Texture2D>(std::move(*texture)) : nullptr;
}

// The size goes in as the local scale of one box primitive, so the same mesh kind serves the wide
// desk and the thin notes. No collider is added here; callers that want physics add it to the
// returned object.
inline engine::GameObject& Box(engine::Scene& scene, const char* name, engine::Vector3 position,
                               engine::Vector3 size, std::shared_ptr<engine::Material> material) {
    engine::GameObject& g = scene.CreateGameObject(name);
    g.transform().SetPosition(position);
    g.transform().SetLocalScale(size);
    g.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Box),
                                         std::move(material));
    return g;
}

// The notes' colliders and bodies depend on `bodies`, but their positions don't: the same random
// numbers are drawn either way, so both settings start from the same pile.
inline void BuildTestDesk(engine::Engine& engine, const std::string& assetsDir, const TestDeskOptions& o) {
    using engine::Vector3;
    engine::Scene& scene = engine.scene();
    engine::GameObject& cam = scene.CreateGameObject("Main Camera");
    cam.SetTag("MainCamera");
    const Vector3 eye{0, 5.5f, -6}, target{0, 0, 0.4f};
    // Looks from the eye along (0, -5.5, 6.4), which is about 41 degrees downwards onto the desk.
    cam.transform().SetPositionAndRotation(eye, engine::Quaternion::LookRotation(target - eye));
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 50;
    camera.backgroundColor = {0.32f, 0.45f, 0.62f, 1};
    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.transform().SetRotation(engine::Quaternion::Euler(55, -35, 0));
    sun.AddComponent<engine::Light>();

    auto wood = std::make_shared<engine::Material>("Desk");
    wood->mainTexture = LoadTexture(assetsDir + "/textures/wood.png");
    // The centre lies half the thickness below zero, so the desk's top is at y = 0 and the notes'
    // heights count from there. The name is looked up again below when the collider is added, so
    // both must change together.
    Box(scene, "桌子", {0, -0.1f, 0}, {8, 0.2f, 5}, wood);
    auto red = std::make_shared<engine::Material>("Button");
    red->color = {0.85f, 0.15f, 0.12f, 1};
    engine::GameObject& button = scene.CreateGameObject("button");
    button.transform().SetPosition({2.9f, 0.15f, -1.4f});
    button.transform().SetLocalScale({0.9f, 0.15f, 0.9f});
    button.AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveType::Cylinder), red);

    // Three materials serve all the notes, however many there are.
    std::shared_ptr<engine::Material> notes[3];
    const char* files[3] = {"note_100.png", "note_50.png", "note_10.png"};
    for (int i = 0; i < 3; ++i) {
        notes[i] = std::make_shared<engine::Material>(files[i]);
        notes[i]->mainTexture = LoadTexture(assetsDir + "/textures/" + files[i]);
    }
    // Layers of a loose grid, as notes thrown one by one end up: each a little above the last and
    // shifted by half a cell, each note turned a little; high enough that a tilted note stays
    // above what lies below.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> jitter(-0.03f, 0.03f), yaw(-12, 12), tilt(-2, 2);
    const Vector3 noteSize{0.31f, 0.004f, 0.155f};
    constexpr int kColumns = 14, kRows = 18, kPerLayer = kColumns * kRows;
    for (int i = 0; i < o.notes; ++i) {
        // For example note 300 is in layer 1, cell 48, which is column 6 of row 3.
        const int layer = i / kPerLayer, cell = i % kPerLayer;
        const float shift = layer % 2 ? 0.5f : 0.0f;
        // Columns are 0.34 apart for notes 0.31 wide, so they run from -2.6 to 1.82, or 1.99 in
        // the shifted odd layers. That leaves the red button at x = 2.9 uncovered.
        const float x = -2.6f + (static_cast<float>(cell % kColumns) + shift) * 0.34f + jitter(rng);
        const float z = -1.6f + (static_cast<float>(cell / kColumns) + shift) * 0.19f + jitter(rng);
        // Layers rise by 0.006 for notes 0.004 thick: layer 0 is centred at 0.012 and layer 7 at
        // 0.054.
        const float y = 0.012f + 0.006f * static_cast<float>(layer);
        // As 252 divides by three, a cell has the same picture in every layer, while neighbours in
        // a row differ.
        engine::GameObject& note = Box(scene, "money", {x, y, z}, noteSize, notes[i % 3]);
        note.SetTag("Money");
        note.transform().SetRotation(engine::Quaternion::Euler(tilt(rng), yaw(rng), tilt(rng)));
        if (o.bodies) {
            note.AddComponent<engine::BoxCollider>();
            auto& body = note.AddComponent<engine::Rigidbody>();
            body.SetMass(0.01f);
            body.SetFreezeWhenSettled(true);
        }
    }
    if (o.bodies) {
        // Without a collider the desk would give the falling notes nothing to rest on. The lookup
        // is dereferenced directly, since the desk was created above under this name.
        engine::GameObject& desk = *scene.Find("桌子");
        desk.AddComponent<engine::BoxCollider>();
    }

    engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& panel = scene.CreateGameObject("Counter", &canvas.transform());
    auto& rect = engine::RectTransform::Ensure(panel);
    // Anchor and pivot are both the top left corner, so the offset puts the panel's corner 40 in
    // from the left and 40 down.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({40, -40});
    rect.SetSizeDelta({640, 200});
    auto& back = panel.AddComponent<engine::Image>();
    back.SetColor({0.08f, 0.09f, 0.12f, 0.78f});
    back.SetCornerRadius(28);
    engine::GameObject& label = scene.CreateGameObject("CounterText", &panel.transform());
    auto& labelRect = engine::RectTransform::Ensure(label);
    labelRect.SetAnchors({0, 0}, {1, 1});
    // The anchors span the whole panel, so the size delta is a difference from its size: 640 by
    // 200 less 40 each way leaves 600 by 160 for the text.
    labelRect.SetSizeDelta({-40, -40});
    auto& text = label.AddComponent<engine::Text>(o.counter);
    text.SetFontSize(56);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor({1, 0.92f, 0.55f, 1});

    // A nine-sliced button with a best-fit label, and a rounded bar filled to two thirds.
    engine::GameObject& button2 = scene.CreateGameObject("Berserk", &canvas.transform());
    auto& buttonRect = engine::RectTransform::Ensure(button2);
    // The same scheme from the bottom right corner: 50 in from the right and 50 up.
    buttonRect.SetAnchors({1, 0}, {1, 0});
    buttonRect.SetPivot({1, 0});
    buttonRect.SetAnchoredPosition({-50, 50});
    buttonRect.SetSizeDelta({360, 130});
    auto& frame = button2.AddComponent<engine::Image>();
    frame.SetPicture(LoadTexture(assetsDir + "/textures/frame.png"));
    frame.SetType(engine::Image::Type::Sliced);
    // The border and frame.png belong together: the corners keep their size while the parts
    // between them stretch to 360 by 130.
    frame.SetSliceBorder({32, 32, 32, 32});
    frame.SetColor({0.95f, 0.45f, 0.15f, 1});
    engine::GameObject& caption = scene.CreateGameObject("BerserkText", &button2.transform());
    auto& captionRect = engine::RectTransform::Ensure(caption);
    captionRect.SetAnchors({0, 0}, {1, 1});
    // Leaves 320 by 100 inside the button, the room that the caption's best fit has to work with.
    captionRect.SetSizeDelta({-40, -30});
    auto& captionText = caption.AddComponent<engine::Text>("狂暴模式 Berserk mode");
    captionText.SetFontSize(64);
    captionText.SetBestFit(true, 12);
    captionText.SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::GameObject& bar = scene.CreateGameObject("Bar", &canvas.transform());
    auto& barRect = engine::RectTransform::Ensure(bar);
    barRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    barRect.SetAnchoredPosition({250, -80});
    barRect.SetSizeDelta({600, 36});
    auto& fill = bar.AddComponent<engine::Image>();
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillAmount(2.0f / 3);
    fill.SetCornerRadius(18);
    fill.SetColor({0.3f, 0.85f, 0.45f, 1});
}

}  // namespace splurge::testing
