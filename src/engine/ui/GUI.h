#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// How an immediate-mode label looks.
struct GUIStyle {
    TextAnchor alignment = TextAnchor::UpperLeft;
    int fontSize = 0;  // pixels; 0 for the platform's default
    Color textColor = Color::white();
};

// One label of an immediate-mode interface pass. Its rectangle is in screen pixels measured from
// the upper-left corner, y downwards, as immediate-mode interfaces place things.
struct GUILabel {
    Rect position;
    std::string text;
    GUIStyle style;
};

// The immediate-mode interface: components' OnGUI hooks call it each frame, and what the last pass
// made is drawn over everything else (UISystem::guiLabels).
//   void OnGUI() override { GUI::Label({0, 0, 300, 20}, "hello", style); }
class GUI {
public:
    static void Label(Rect position, std::string text, const GUIStyle& style);
};

}  // namespace engine
