/*
 * Turns typed or assigned UTF-8 text into the stored text, the caret and the selection. Type and
 * the two deletions go through Splice, which hands the whole new text to SetTextAndNotify;
 * ReplaceAsTyped goes there directly. New text passes Limited before it is stored, and UpdateLabel
 * then brings the label, the placeholder, caret_ and anchor_ in line with it. Caret and anchor are
 * character indices, so they are turned into byte offsets before text_ is cut. Type and the
 * deletions need focus, which Focus gives and EndEdit takes away.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// The bytes of the longest beginning of `text` that counts at most `room`, and what it counts.
std::pair<std::size_t, std::size_t> LimitPrefixCost(std::string_view text, std::size_t room,
                                                    InputField::LimitCount count) {
    std::size_t pos = 0, cost = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        const char32_t c = Utf8::Decode(text, next);
        const std::size_t weight = count == InputField::LimitCount::Columns && TextMetrics::IsWide(c) ? 2 : 1;
        // Stops at the first character that does not fit, even if a narrower one follows. With
        // room 5 in columns, "ab代价" counts 1+1+2 = 4 and the next character would make 6, so the
        // result is 5 bytes and cost 4.
        if (cost + weight > room) break;
        cost += weight;
        pos = next;
    }
    return {pos, cost};
}

}  // namespace

std::size_t InputField::LimitCost(std::string_view text) const {
    // The byte count serves as a room that is never exceeded, which relies on no character
    // counting more than the bytes it takes.
    return LimitPrefixCost(text, text.size(), limitCount_).second;
}

std::string_view InputField::LimitPrefix(std::string_view text, std::size_t room) const {
    return text.substr(0, LimitPrefixCost(text, room, limitCount_).first);
}

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ > 0) text.resize(LimitPrefix(text, characterLimit_).size());
    return text;
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.get()) t->SetText(text_);
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
    const std::size_t length = Utf8::Length(text_);
    // A shorter text may leave both positions past its end: after a cut from 5 to 3 characters, a
    // caret at 5 becomes 3.
    caret_ = std::min(caret_, length);
    anchor_ = std::min(anchor_, length);
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    // Only gaining focus selects everything; a repeated call on a focused field leaves the caret
    // and selection alone.
    if (!focused_) SelectAll();
    focused_ = true;
}

std::string InputField::selectedText() const {
    const std::size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    // In "a代b" the characters 1 to 2 are the bytes 1 to 4.
    const std::size_t a = Utf8::Prefix(text_, from).size(), b = Utf8::Prefix(text_, to).size();
    return text_.substr(a, b - a);
}

void InputField::SetCaret(std::size_t position, bool extendSelection) {
    caret_ = std::min(position, Utf8::Length(text_));
    if (!extendSelection) anchor_ = caret_;
}

void InputField::MoveCaret(int characters, bool extendSelection) {
    if (hasSelection() && !extendSelection) {
        // An arrow without shift first collapses the selection towards its side.
        SetCaret(characters < 0 ? std::min(caret_, anchor_) : std::max(caret_, anchor_));
        return;
    }
    // The sum is signed and wide, so moving left from 0 gives -1 and is raised to 0 instead of
    // wrapping; SetCaret clamps the upper end.
    const auto target = static_cast<long long>(caret_) + characters;
    SetCaret(target < 0 ? 0 : static_cast<std::size_t>(target), extendSelection);
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = Utf8::Length(text_);
}

void InputField::Splice(std::size_t from, std::size_t to, std::string_view insert) {
    const std::size_t a = Utf8::Prefix(text_, from).size(), b = Utf8::Prefix(text_, to).size();
    std::string next = text_.substr(0, a);
    next += insert;
    const std::size_t caret = from + Utf8::Length(insert);
    next += text_.substr(b);
    SetTextAndNotify(std::move(next));
    // Comes after the notification, so handlers still see the earlier caret, clamped to the new
    // text. SetCaret clamps again because the limit or a handler may have shortened the text.
    // Replacing 1 to 3 of "abcd" by "X" gives "aXd" with the caret at 2.
    SetCaret(caret);
}

void InputField::Type(std::string_view utf8) {
    if (!focused_ || utf8.empty()) return;
    std::string clean;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        char32_t c = Utf8::Decode(utf8, pos);
        if (c >= 0x20 && c != 0x7F) clean.append(utf8.substr(start, pos - start));
    }
    const std::size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    // Cuts the typed part to the room left beside the unselected text; otherwise Limited would
    // drop the end of the existing text. With limit 5, "abcd" and "bc" selected, kept is 4 - 2 = 2
    // and room is 3.
    if (characterLimit_ > 0) {
        const std::size_t a = Utf8::Prefix(text_, from).size(), b = Utf8::Prefix(text_, to).size();
        const std::size_t kept = LimitCost(text_) - LimitCost(std::string_view(text_).substr(a, b - a));
        const std::size_t room = characterLimit_ > kept ? characterLimit_ - kept : 0;
        clean.resize(LimitPrefix(clean, room).size());
    }
    // With a selection, an empty insert still goes on and deletes the selected text.
    if (clean.empty() && from == to) return;
    Splice(from, to, clean);
}

void InputField::DeleteBackward() {
    if (!focused_) return;
    if (hasSelection())
        Splice(std::min(caret_, anchor_), std::max(caret_, anchor_), {});
    else if (caret_ > 0)
        Splice(caret_ - 1, caret_, {});
}

void InputField::DeleteForward() {
    if (!focused_) return;
    if (hasSelection())
        Splice(std::min(caret_, anchor_), std::max(caret_, anchor_), {});
    else if (caret_ < Utf8::Length(text_))
        Splice(caret_, caret_ + 1, {});
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Limited(std::move(text));
    UpdateLabel();
}

void InputField::SetTextAndNotify(std::string text) {
    std::string limited = Limited(std::move(text));
    // Compared after limiting: with limit 3 and text "abc", setting "abcd" changes nothing and
    // raises no event.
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
    // Needed even when the text was equal, since SetTextAndNotify then returns early and leaves
    // the caret where it was.
    SetCaret(Utf8::Length(text_));
    return true;
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so a handler that ends the edit again, for example by moving the
    // selection away, returns at the test above and does not raise it twice.
    focused_ = false;
    composition_.clear();
    onEndEdit_.Invoke(text_);
}

void InputField::SetCharacterLimit(std::size_t limit, LimitCount count) {
    characterLimit_ = limit;
    limitCount_ = count;
    // Limited reads both limit fields, so they must be set before the current text passes through
    // it again.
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
    Focus();
}

void InputField::OnSubmit() {
    if (focused_)
        EndEdit();
    else
        Focus();
}

void InputField::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) Select();
    Focus();
}

}  // namespace engine
