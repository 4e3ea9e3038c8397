#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An editable one-line text. The text shows in textComponent; the placeholder graphic is enabled
// only while the text is empty. A positive characterLimit caps the text at that many characters
// (code points, so "代价" is two), cutting longer texts.
//
// Editing: selecting the field focuses it; moving the selection away, or EndEdit, ends the edit
// and raises onEndEdit. onValueChanged follows every change of the text made as the user would
// make it (SetTextAndNotify, ReplaceAsTyped), never SetTextWithoutNotify.
//   field.ReplaceAsTyped("100");  // focus, replace, onValueChanged("100")
//   field.EndEdit();              // onEndEdit("100")
class InputField final : public ComponentT<InputField, Selectable> {
public:
    const std::string& text() const { return text_; }
    void SetTextWithoutNotify(std::string text);
    // Raises onValueChanged when the (limited) text differs from the current one.
    void SetTextAndNotify(std::string text);
    // Focuses the field and replaces its whole text as if the user had typed it. Returns false, doing
    // nothing, when the field cannot be used.
    bool ReplaceAsTyped(std::string text);
    // Ends the edit when the field is focused: raises onEndEdit with the text.
    void EndEdit();
    bool isFocused() const { return focused_; }

    std::size_t characterLimit() const { return characterLimit_; }
    // 0 for none; the current text is cut at once (without notification).
    void SetCharacterLimit(std::size_t limit);

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* placeholder);

    UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    void OnSelect() override;
    void OnDeselect() override { EndEdit(); }
    // Return ends the edit of a focused field and focuses one that is not.
    void OnSubmit() override;
    // A press focuses the field, also when it is selected already.
    void OnPointerDown(const PointerEventData& e) override;
    void OnCloned(const CloneMap& map) override;

private:
    std::string Limited(std::string text) const;
    void UpdateLabel();

    std::string text_;
    std::size_t characterLimit_ = 0;
    bool focused_ = false;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
