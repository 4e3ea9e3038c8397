#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Members.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An editable one-line text. The text shows in textComponent; the placeholder graphic is enabled
// only while the text is empty. A positive characterLimit caps the text at that many characters
// (code points, so "代价" is two), cutting longer texts; counted in columns, a wide character
// (TextMetrics::IsWide) takes two, so that a field holds twice as many Latin letters as Chinese ones.
//
// Editing: selecting the field focuses it (with the whole text selected); moving the selection
// away, or EndEdit, ends the edit and raises onEndEdit. onValueChanged follows every change of the
// text made as the user would make it (SetTextAndNotify, ReplaceAsTyped, Type, the deletions),
// never SetTextWithoutNotify. The caret and the selection's anchor count characters from the
// start; the selection is the text between them.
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

    std::size_t caretPosition() const { return caret_; }
    std::size_t selectionAnchor() const { return anchor_; }
    bool hasSelection() const { return caret_ != anchor_; }
    std::string selectedText() const;
    // Moves the caret (clamped to the text); without `extendSelection` the selection collapses.
    void SetCaret(std::size_t position, bool extendSelection = false);
    void MoveCaret(int characters, bool extendSelection);
    void SelectAll();
    // Typing into a focused field: replaces the selection with `utf8` (line breaks and other
    // control characters dropped), as far as the character limit allows.
    void Type(std::string_view utf8);
    // Backspace and Delete: the selection, else the character before (after) the caret.
    void DeleteBackward();
    void DeleteForward();
    // What the input method is composing at the caret; shown, not yet part of the text.
    const std::string& composition() const { return composition_; }
    void SetComposition(std::string text) { composition_ = std::move(text); }

    enum class LimitCount { Characters, Columns };
    std::size_t characterLimit() const { return characterLimit_; }
    LimitCount limitCount() const { return limitCount_; }
    // 0 for none; the current text is cut at once (without notification).
    void SetCharacterLimit(std::size_t limit, LimitCount count = LimitCount::Characters);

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
    // A press selects and focuses the field, also when it is selected already.
    void OnPointerDown(const PointerEventData& e) override;

private:
    std::string Limited(std::string text) const;
    // What `text` counts against the limit, and its longest beginning that counts at most `room`.
    std::size_t LimitCost(std::string_view text) const;
    std::string_view LimitPrefix(std::string_view text, std::size_t room) const;
    void UpdateLabel();
    void Focus();
    // Replaces the characters [from, to) by `insert` and puts the caret after it.
    void Splice(std::size_t from, std::size_t to, std::string_view insert);

    std::string text_;
    std::size_t characterLimit_ = 0;
    LimitCount limitCount_ = LimitCount::Characters;
    bool focused_ = false;
    std::size_t caret_ = 0, anchor_ = 0;
    std::string composition_;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;

public:
    using Definition = InputField;
    // The members that refer to other objects, which a copy points at its own (engine/core/Members.h).
    static constexpr auto Members() {
        return std::tuple{Member{"textComponent", &InputField::textComponent_},
                          Member{"placeholder", &InputField::placeholder_},
                          Member{"onValueChanged", &InputField::onValueChanged_},
                          Member{"onEndEdit", &InputField::onEndEdit_}};
    }
};

}  // namespace engine
