/*
 * Hands each immediate-mode label to the current UISystem, moving its text.
 */
#include "engine/ui/GUI.h"

#include "engine/ui/UISystem.h"

namespace engine {

void GUI::Label(Rect position, std::string text, const GUIStyle& style) {
    UISystem::Current().AddGUILabel({position, std::move(text), style});
}

}  // namespace engine
