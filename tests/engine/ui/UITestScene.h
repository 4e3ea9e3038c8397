#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::test {

// A 1920 × 1080 screen with one canvas (scale 1, so canvas units are pixels and the canvas centre is
// at screen (960, 540)); helpers build boxes and buttons and drive the mouse frame by frame.
class UITestScene : public ::testing::Test {
protected:
    static constexpr Vector2 kScreenCenter{960, 540};

    Engine engine;
    Scene& scene = engine.scene();
    Input& input = engine.input();
    UISystem& ui = engine.ui();
    GameObject& canvasObject = scene.CreateGameObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();

    // A rectangle of `size` centred `center` canvas units from its parent's centre.
    RectTransform& Box(const std::string& name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
        GameObject& g = scene.CreateGameObject(name, &(parent ? *parent : canvasObject).transform());
        RectTransform& r = g.AddComponent<RectTransform>();
        r.SetAnchoredPosition(center);
        r.SetSizeDelta(size);
        return r;
    }
    Image& ImageBox(const std::string& name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
        return Box(name, center, size, parent).gameObject().AddComponent<Image>();
    }
    Button& AddButton(const std::string& name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
        return ImageBox(name, center, size, parent).gameObject().AddComponent<Button>();
    }
    // Canvas units from the centre → screen pixels.
    static Vector2 Screen(Vector2 canvasPoint) { return kScreenCenter + canvasPoint; }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
    void MoveMouse(Vector2 screen) {
        input.QueuePointerPosition(screen);
        Frames();
    }
    void MouseDown(Vector2 screen) {
        input.QueuePointerPosition(screen);
        input.QueuePointerButton(0, true);
        Frames();
    }
    void MouseUp(Vector2 screen) {
        input.QueuePointerPosition(screen);
        input.QueuePointerButton(0, false);
        Frames();
    }
    void Click(Vector2 screen) {
        MouseDown(screen);
        MouseUp(screen);
    }
    // A key pressed for a frame and let go in the next, with Shift held around it if asked.
    void PressKey(KeyCode key, bool shift = false) {
        if (shift) input.QueueKey(KeyCode::LeftShift, true);
        input.QueueKey(key, true);
        Frames();
        input.QueueKey(key, false);
        if (shift) input.QueueKey(KeyCode::LeftShift, false);
        Frames();
    }
};

}  // namespace engine::test
