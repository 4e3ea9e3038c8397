#include "engine/ui/InputField.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ > 0) text.resize(Utf8::Prefix(text, characterLimit_).size());
    return text;
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.get()) t->SetText(text_);
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Limited(std::move(text));
    UpdateLabel();
}

void InputField::SetTextAndNotify(std::string text) {
    std::string limited = Limited(std::move(text));
    if (limited == text_) return;
    text_ = std::move(limited);
    UpdateLabel();
    onValueChanged_.Invoke(text_);
}

bool InputField::ReplaceAsTyped(std::string text) {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    Select();
    focused_ = true;  // also when it was selected already
    SetTextAndNotify(std::move(text));
    return true;
}

void InputField::EndEdit() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::SetCharacterLimit(std::size_t limit) {
    characterLimit_ = limit;
    SetTextWithoutNotify(std::move(text_));
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnSubmit() {
    if (focused_)
        EndEdit();
    else
        focused_ = IsInteractable();
}

void InputField::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) focused_ = true;
}

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    map.Remap(textComponent_);
    map.Remap(placeholder_);
    onValueChanged_.Remap(map);
    onEndEdit_.Remap(map);
}

}  // namespace engine
