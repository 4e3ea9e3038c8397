#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

class InputFieldTest : public UITestScene {
protected:
    InputField& field = MakeField();
    Text& label = *field.textComponent();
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
        field.SetTextWithoutNotify("");
        field.SetCharacterLimit(c.limit);
        changes.clear();
        field.SetTextAndNotify(c.typed);
        EXPECT_EQ(field.text(), c.kept);
        EXPECT_EQ(changes, std::vector<std::string>{c.kept});
    }
    field.SetCharacterLimit(0);
    field.SetTextWithoutNotify("一二三四");
    field.SetCharacterLimit(2);  // a lower limit cuts the current text
    EXPECT_EQ(field.text(), "一二");
    EXPECT_EQ(label.text(), "一二");
}

TEST_F(InputFieldTest, TypingFocusesAndEndingTheEditReportsTheText) {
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
    Click(Screen({0, 400}));
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ui.currentSelectedGameObject(), nullptr);
    EXPECT_EQ(ends, (std::vector<std::string>{"100", "250", "250"}));

    field.SetInteractable(false);
    EXPECT_FALSE(field.ReplaceAsTyped("7"));
    EXPECT_EQ(field.text(), "250");
}
