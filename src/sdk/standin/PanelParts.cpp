/*
 * Assembles dialogs, labels, buttons and input fields from the engine's UI building steps. Each
 * function sets up an object's place and fill before adding what goes inside, and returns the part
 * the caller goes on with.
 */
#include "sdk/standin/PanelParts.h"

namespace sdk::parts {

// Dims `root` itself and returns the opaque child, which is the parent to use for the dialog's
// contents.
engine::GameObject& Dialog(engine::GameObject& root, engine::Vector2 size) {
    Stretch(root);
    Fill(root, {0, 0, 0, 0.55f});
    engine::GameObject& dialog = Child(root, "Dialog");
    Centered(dialog, {0, 0}, size);
    Fill(dialog, {0.12f, 0.13f, 0.18f, 1}, 36);
    return dialog;
}

engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                    engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = Child(parent, std::move(name));
    Centered(object, position, size);
    return engine::uibuild::Label(object, std::move(text), fontSize, engine::TextAnchor::MiddleCenter);
}

// No click handler is attached here; the caller gets the Button to do that.
engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string label,
                          engine::Vector2 position) {
    engine::GameObject& object = Child(parent, std::move(name));
    Centered(object, position, {260, 100});
    Fill(object, {0.22f, 0.45f, 0.82f}, 18);
    // The label fills the button, so that it follows a button placed and sized anew.
    Stretch(Label(object, "Label", std::move(label), 40, {0, 0}, {260, 100}).gameObject());
    return object.AddComponent<engine::Button>();
}

engine::InputField& AddInputField(engine::GameObject& parent, std::string name, std::string hint,
                                  engine::Vector2 position) {
    engine::GameObject& object = Child(parent, std::move(name));
    Centered(object, position, {700, 90});
    Fill(object, {0.95f, 0.95f, 0.97f}, 12);
    // Text and hint share the same place, 660 units wide in a 700-unit field, which leaves 20 on
    // each side.
    engine::Text& text = Label(object, "Text", "", 40, {0, 0}, {660, 90});
    text.SetColor(engine::Color::black());
    engine::Text& placeholder = Label(object, "Placeholder", std::move(hint), 40, {0, 0}, {660, 90});
    placeholder.SetColor({0.55f, 0.55f, 0.6f});
    auto& field = object.AddComponent<engine::InputField>();
    // The field is given both labels explicitly, as they are separate child objects.
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    return field;
}

}  // namespace sdk::parts
