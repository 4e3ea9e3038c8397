/*
 * Exercises a text field from two sides: through direct calls that set or replace its text, and
 * through queued keys, typed text and input-method composition that reach it over engine frames.
 * The fixture builds a field with a label and a placeholder and records what the change and
 * end-of-edit events report, so tests can compare both the text and the exact sequence of events.
 * Queued input has no effect until frames run, which is why the helpers queue first and then
 * advance. Limits, caret positions and selections count characters, not bytes.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

class InputFieldTest : public UITestScene {
protected:
    // Members are initialised in the order they are declared: label and placeholder read what
    // MakeField has set up, so they must come after field. The two vectors are built later still,
    // so MakeField must not do anything that fires the listeners it adds.
    InputField& field = MakeField();
    Text& label = *field.textComponent();
    // The cast holds because MakeField installs a Text as the placeholder.
    Text& placeholder = *static_cast<Text*>(field.placeholder());
    std::vector<std::string> changes, ends;

    InputField& MakeField() {
        RectTransform& r = Box("Price", {}, {300, 60});
        r.gameObject().AddComponent<Image>();
        InputField& f = r.gameObject().AddComponent<InputField>();
        f.SetTextComponent(&Box("Text", {}, {300, 60}, &r.gameObject()).gameObject().AddComponent<Text>());
        f.SetPlaceholder(
            &Box("Hint", {}, {300, 60}, &r.gameObject()).gameObject().AddComponent<Text>("price"));
        f.onValueChanged().AddListener([this](const std::string& s) { changes.push_back(s); });
        f.onEndEdit().AddListener([this](const std::string& s) { ends.push_back(s); });
        return f;
    }
};

}  // namespace

TEST_F(InputFieldTest, ValueChangesAreReportedOnlyWhenNotified) {
    EXPECT_TRUE(placeholder.enabled());
    field.SetTextWithoutNotify("12");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(label.text(), "12");
    EXPECT_FALSE(placeholder.enabled());

    // Setting the text it already has reports nothing, so changes ends up with two entries, not
    // three.
    field.SetTextAndNotify("12");  // no change
    field.SetTextAndNotify("0.5");
    field.SetTextAndNotify("");
    EXPECT_EQ(changes, (std::vector<std::string>{"0.5", ""}));
    EXPECT_EQ(label.text(), "");
    EXPECT_TRUE(placeholder.enabled());
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    struct Case {
        std::size_t limit;
        std::string typed, kept;
    };
    // A limit of 0 means no limit. Each Chinese character takes three bytes in UTF-8 but counts
    // once, so a limit of 2 keeps "代价", which is six bytes.
    const Case cases[] = {
        {3, "abcdef", "abc"},
        {2, "代价很高", "代价"},
        {4, "a代b价c", "a代b价"},
        {5, "万亿", "万亿"},
        {0, "没有上限的文字", "没有上限的文字"},
        {1, "\xff\xfe", "\xff"},  // a stray byte is one character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied first so that the text set below is a real change in each round and is reported
        // once, already cut to the limit.
        field.SetTextWithoutNotify("");
        field.SetCharacterLimit(c.limit);
        changes.clear();
        field.SetTextAndNotify(c.typed);
        EXPECT_EQ(field.text(), c.kept);
        EXPECT_EQ(changes, std::vector<std::string>{c.kept});
    }
    // Lifts the limit of 1 left by the last case; otherwise the four characters would not fit.
    field.SetCharacterLimit(0);
    field.SetTextWithoutNotify("一二三四");
    field.SetCharacterLimit(2);  // a lower limit cuts the current text
    EXPECT_EQ(field.text(), "一二");
    EXPECT_EQ(label.text(), "一二");
}

// Counted in columns, a limit holds as many Latin letters as a line of that width takes, and half
// as many Chinese characters; a wide character that would pass the limit stays out whole.
TEST_F(InputFieldTest, AColumnLimitCountsWideCharactersTwice) {
    struct Case {
        std::string typed, kept;
    };
    // At 20 columns, "Hugs from grandma" takes 17 and " an" fills the rest. Ten Chinese characters
    // also make 20. After a leading "a", nine of them reach 19, and a tenth would need column 21,
    // so one column stays empty.
    const Case cases[] = {
        {"Hugs from grandma", "Hugs from grandma"},
        {"Hugs from grandma and grandpa", "Hugs from grandma an"},
        {"代价很高的一个拥抱吧啊啊啊", "代价很高的一个拥抱吧"},
        {"a代价很高的一个拥抱吧", "a代价很高的一个拥抱"},
    };
    field.SetCharacterLimit(20, InputField::LimitCount::Columns);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field.SetTextAndNotify(c.typed);
        EXPECT_EQ(field.text(), c.kept);
    }
    // Nine wide characters take 18 of the 20 columns, which leaves room for "ab" but not for "c".
    ASSERT_TRUE(field.ReplaceAsTyped("拥抱拥抱拥抱拥抱拥"));
    field.Type("abc");
    EXPECT_EQ(field.text(), "拥抱拥抱拥抱拥抱拥ab") << "typing fills the room that is left";
}

TEST_F(InputFieldTest, TypingFocusesAndEndingTheEditReportsTheText) {
    // The field was not focused before; replacing the text as typed input focuses and selects it.
    EXPECT_TRUE(field.ReplaceAsTyped("100"));
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(field.IsSelected());
    EXPECT_EQ(changes, std::vector<std::string>{"100"});
    field.EndEdit();
    field.EndEdit();  // not focused any more
    EXPECT_EQ(ends, std::vector<std::string>{"100"});

    // Clicking the field focuses it; Return or a press elsewhere ends the edit.
    Click(Screen({}));
    EXPECT_TRUE(field.isFocused());
    field.SetTextAndNotify("250");
    input.QueueKey(KeyCode::Return, true);
    Frames();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"100", "250"}));
    Click(Screen({}));
    // The field reaches only 30 units above and below the centre, so this press lands on nothing
    // and clears the selection. The edit is reported even though the text has not changed since
    // the last one, hence the second "250".
    Click(Screen({0, 400}));
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ui.currentSelectedGameObject(), nullptr);
    EXPECT_EQ(ends, (std::vector<std::string>{"100", "250", "250"}));

    field.SetInteractable(false);
    EXPECT_FALSE(field.ReplaceAsTyped("7"));
    EXPECT_EQ(field.text(), "250");
}

// Typing as the player does: the window's keyboard and input method arrive as engine input, and
// the focused field edits its text at the caret.
class InputFieldTypingTest : public InputFieldTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Focus() {
        Click(Screen({0, 0}));
        ASSERT_TRUE(field.isFocused());
    }
    // The text reaches the field while the frames run, so it must be focused before this call.
    void Type(const std::string& text) {
        input.QueueText(text);
        Frames();
    }
    void Press(KeyCode key, bool shift = false) { PressKey(key, shift); }
};

TEST_F(InputFieldTypingTest, FocusSelectsTheTextSoThatTypingReplacesIt) {
    field.SetTextWithoutNotify("12");
    Focus();
    EXPECT_EQ(field.selectedText(), "12");
    Type("头发");
    EXPECT_EQ(field.text(), "头发");
    EXPECT_EQ(field.caretPosition(), 2u);
    EXPECT_FALSE(field.hasSelection());
    EXPECT_EQ(changes, (std::vector<std::string>{"头发"}));
}

TEST_F(InputFieldTypingTest, EditingKeysMoveTheCaretSelectAndDelete) {
    struct Case {
        const char* name;
        std::vector<std::pair<KeyCode, bool>> keys;  // key, shift held
        const char* text;
        std::size_t caret;
        const char* selected;
    };
    // The field holds "a代b价" with the caret at its end.
    const Case cases[] = {
        {"backspace", {{KeyCode::Backspace, false}}, "a代b", 3, ""},
        {"left then backspace", {{KeyCode::LeftArrow, false}, {KeyCode::Backspace, false}}, "a代价", 2, ""},
        {"home then delete", {{KeyCode::Home, false}, {KeyCode::Delete, false}}, "代b价", 0, ""},
        {"shift left twice", {{KeyCode::LeftArrow, true}, {KeyCode::LeftArrow, true}}, "a代b价", 2, "b价"},
        {"selection deleted",
         {{KeyCode::LeftArrow, true}, {KeyCode::LeftArrow, true}, {KeyCode::Backspace, false}},
         "a代",
         2,
         ""},
        {"left collapses a selection", {{KeyCode::Home, true}, {KeyCode::LeftArrow, false}}, "a代b价", 0, ""},
        {"right stops at the end",
         {{KeyCode::RightArrow, false}, {KeyCode::RightArrow, false}},
         "a代b价",
         4,
         ""},
        {"backspace at the start", {{KeyCode::Home, false}, {KeyCode::Backspace, false}}, "a代b价", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.SetTextWithoutNotify("a代b价");
        Focus();
        // Focusing selects the whole text; setting the caret drops that selection, so the first
        // key acts at the end of the text and not on all of it.
        field.SetCaret(4);
        for (auto [key, shift] : c.keys) Press(key, shift);
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(field.caretPosition(), c.caret);
        EXPECT_EQ(field.selectedText(), c.selected);
        // Ends the edit so that the next case's Focus starts from an unfocused field again.
        field.EndEdit();
    }
}

TEST_F(InputFieldTypingTest, TypedTextKeepsToTheLimitAndOneLineAndArrowsStayInTheField) {
    field.SetCharacterLimit(4);
    Focus();
    // The line break and the tab are dropped and do not use up the limit: "abcd" fills the four
    // places and "ef" stays out.
    Type("ab\ncd\tef");
    EXPECT_EQ(field.text(), "abcd");
    Press(KeyCode::LeftArrow);
    Type("x");
    EXPECT_EQ(field.text(), "abcd");  // full: nothing more goes in
    EXPECT_TRUE(field.isFocused());
    // The arrow key moved the caret and did not pass the selection on to another control.
    EXPECT_EQ(ui.currentSelectedGameObject(), &field.gameObject());
}

TEST_F(InputFieldTypingTest, CompositionShowsUntilTypedAndReturnEndsTheEdit) {
    Focus();
    // Text being composed is kept apart from the field's text, so text() stays empty until the
    // finished character is typed.
    input.QueueComposition("tou", 3);
    Frames();
    EXPECT_EQ(field.composition(), "tou");
    EXPECT_EQ(field.text(), "");
    // The empty composition and the finished character are queued together and handled by the same
    // run of frames.
    input.QueueComposition("", 0);
    Type("头");
    EXPECT_EQ(field.composition(), "");
    EXPECT_EQ(field.text(), "头");
    Press(KeyCode::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"头"}));
    Type("x");  // no longer focused
    EXPECT_EQ(field.text(), "头");
}

TEST_F(InputFieldTypingTest, ControlAWithHeldKeysSelectsAllAndRepeatsDeleteAgain) {
    field.SetTextWithoutNotify("hello");
    Focus();
    field.SetCaret(5);
    // Control stays down until its release is queued, so the A pressed in between counts as a
    // shortcut and not as a letter.
    input.QueueKey(KeyCode::LeftControl, true);
    Press(KeyCode::A);
    input.QueueKey(KeyCode::LeftControl, false);
    EXPECT_EQ(field.selectedText(), "hello");
    // Drops the selection; with it, the first Backspace would delete the whole word. One press and
    // two repeats then remove three characters: "hello" becomes "he".
    field.SetCaret(5);
    input.QueueKey(KeyCode::Backspace, true);
    input.QueueKeyRepeat(KeyCode::Backspace);
    input.QueueKeyRepeat(KeyCode::Backspace);
    Frames();
    input.QueueKey(KeyCode::Backspace, false);
    Frames();
    EXPECT_EQ(field.text(), "he");
}
