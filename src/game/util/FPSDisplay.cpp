/*
 * Update smooths the real frame time into deltaTime, the only state it shares with OnGUI, which
 * prints it through ReadOut.
 */
#include "game/util/FPSDisplay.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/GUI.h"

namespace splurge {

std::string FPSDisplay::ReadOut(float deltaTime) {
    const float ms = deltaTime * 1000.0f;
    const float fps = 1.0f / deltaTime;
    auto text = engine::Format("{0:0.0} ms ({1:0.} fps)", ms, fps);
    return text ? *text : text.error();
}

void FPSDisplay::Update() {
    // Each frame closes a tenth of the gap: from 0, a steady 16.7 ms reads 1.67 ms after one frame
    // and about 10.9 ms after ten.
    deltaTime += (engine::Time::Current().unscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSDisplay::OnGUI() {
    const engine::Screen& screen = engine::Screen::Current();
    const int h = screen.height() * 2 / 100;
    engine::GUIStyle style;
    style.alignment = engine::TextAnchor::UpperLeft;
    style.fontSize = h;
    style.textColor = {1, 1, 1, 1};
    engine::GUI::Label({0, 0, static_cast<float>(screen.width()), static_cast<float>(h)}, ReadOut(deltaTime),
                       style);
}

}  // namespace splurge
