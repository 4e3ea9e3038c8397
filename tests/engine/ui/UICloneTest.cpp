/*
 * Builds a panel template whose script, buttons, text field and scroll view refer to one another,
 * instantiates it under the canvas and checks that the copy's references lead to the copy's own
 * parts. A click then shows that events reach the new script and leave the template's alone.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::UITestScene;

namespace {

// A panel script that its own buttons call.
struct PanelScript : ComponentT<PanelScript> {
    int closed = 0;
    Handle<Button> closeButton;
    void Close() { ++closed; }
    // Turns the handle from the original's button to the matching one in the copy; a reference
    // held by a script like this one is remapped here.
    void OnCloned(const CloneMap& map) override { map.Remap(closeButton); }
};

class UICloneTest : public UITestScene {};

}  // namespace

TEST_F(UICloneTest, InstantiatedPanelKeepsItsInternalReferences) {
    GameObject& panel = scene.CreateTemplate("ConfirmPanel");
    RectTransform::Ensure(panel).SetSizeDelta({800, 600});
    PanelScript& script = panel.AddComponent<PanelScript>();
    auto button = [&](const std::string& name, Vector2 at) -> Button& {
        GameObject& g = scene.CreateGameObject(name, &panel.transform());
        RectTransform::Ensure(g).SetAnchoredPosition(at);
        g.AddComponent<Image>();
        return g.AddComponent<Button>();
    };
    Button& ok = button("Ok", {-200, -200});
    Button& close = button("Close", {200, -200});
    script.closeButton = &close;
    // Bound to a component and one of its methods, this listener can be carried over to the copy's
    // own script, unlike the lambda added below.
    close.onClick().AddListener(script, &PanelScript::Close);
    int freeCalls = 0;
    close.onClick().AddListener([&] { ++freeCalls; });  // holds the original's state: not copied
    Navigation nav;
    // Explicit navigation gives a reference between two buttons, another link that must be moved
    // to the copy.
    nav.mode = Navigation::Mode::Explicit;
    nav.selectOnRight = &close;
    ok.SetNavigation(nav);

    GameObject& fieldObject = scene.CreateGameObject("Message", &panel.transform());
    RectTransform::Ensure(fieldObject).SetAnchoredPosition({0, 200});
    InputField& field = fieldObject.AddComponent<InputField>();
    field.SetTextComponent(&scene.CreateGameObject("Text", &fieldObject.transform()).AddComponent<Text>());
    GameObject& viewObject = scene.CreateGameObject("View", &panel.transform());
    ScrollRect& scroll = viewObject.AddComponent<ScrollRect>();
    scroll.SetContent(&RectTransform::Ensure(scene.CreateGameObject("Content", &viewObject.transform())));

    // All links must be set before this point, since the copy is made from the panel as it is now.
    GameObject& copy = scene.Instantiate(panel, &canvasObject.transform());
    PanelScript& copyScript = *copy.GetComponent<PanelScript>();
    Button& copyOk = *copy.transform().Find("Ok")->gameObject().GetComponent<Button>();
    Button& copyClose = *copy.transform().Find("Close")->gameObject().GetComponent<Button>();
    GameObject& copyField = copy.transform().Find("Message")->gameObject();
    GameObject& copyView = copy.transform().Find("View")->gameObject();

    // Comparing addresses is what matters here: a copy still tied to the template would have a
    // working button too, but the wrong one.
    EXPECT_EQ(copyScript.closeButton.get(), &copyClose);
    EXPECT_EQ(copyOk.FindSelectableOnRight(), &copyClose);
    EXPECT_EQ(copyField.GetComponent<InputField>()->textComponent(),
              copyField.transform().GetChild(0).gameObject().GetComponent<Text>());
    EXPECT_EQ(&copyView.GetComponent<ScrollRect>()->content()->gameObject(),
              &copyView.transform().GetChild(0).gameObject());
    EXPECT_EQ(ok.FindSelectableOnRight(), &close);  // the template is untouched

    // One of the two listeners came along. The click below therefore raises the copy's count and
    // leaves both the template's count and freeCalls at 0.
    EXPECT_EQ(copyClose.onClick().listenerCount(), 1u);
    Click(UISystem::ScreenCenter(copyClose));
    EXPECT_EQ(copyScript.closed, 1);
    EXPECT_EQ(script.closed, 0);
    EXPECT_EQ(freeCalls, 0);
    close.Press();  // templates are outside the scene: never active
    EXPECT_EQ(script.closed, 0);
}
