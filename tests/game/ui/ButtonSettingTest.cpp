/*
 * Checks which sound a button click plays for each audio type, then that a button of the
 * confirmation panel plays the common sound and knows its panel. The common sound belongs to the
 * scene's shared assets while the custom one belongs to the setting under test, so both are
 * checked after each click.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "game/ui/ButtonSetting.h"
#include "game/ui/CommonConfirmPanel.h"
#include "game/ui/UIManager.h"
#include "support/GameFixture.h"

namespace splurge {
namespace {

using Audio = ButtonSetting::ButtonAudioType;

class ButtonSettingTest : public testing::GameFixture {
protected:
    AudioObject& common() { return gm().usefulAssets.buttonClickCommon; }
};

TEST_F(ButtonSettingTest, AClickPlaysTheSoundOfItsType) {
    ASSERT_TRUE(common().HaveClip()) << "the scene gives the common click its clip";
    struct Case {
        const char* name;
        Audio type;
        bool common, custom;
    };
    // The last entry casts 3 to get a type that is none of the three before it; a click must then
    // leave both sounds silent.
    const Case cases[] = {{"common", Audio::common, true, false},
                          {"close", Audio::close, true, false},
                          {"custom", Audio::custom, false, true},
                          {"unknown", static_cast<Audio>(3), false, false}};
    auto& setting = engine->scene().CreateGameObject("Button").AddComponent<ButtonSetting>(ctx());
    setting.customAudio.audioManager = ctx().audioManager.get();
    // 8000 samples at 8000 a second last one second, so the clip is still playing when it is
    // checked right after the click.
    setting.customAudio.audioClip =
        std::make_shared<engine::AudioClip>("custom", 1, 8000, std::vector<float>(8000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setting.buttonAudioType = c.type;
        setting.OnClick();
        EXPECT_EQ(common().IsPlaying(), c.common);
        EXPECT_EQ(setting.customAudio.IsPlaying(), c.custom);
        // Without stopping both, the common sound of the first case would let "close" pass even if
        // its click played nothing.
        common().Stop();
        setting.customAudio.Stop();
    }
}

TEST_F(ButtonSettingTest, ConfirmationButtonsClickAudiblyAndKnowTheirPanel) {
    ctx().uiManager->ShowUIPanel("CommonConfirmPanel",
                                 [](UIPanelBase& p) {
                                     // The cast is unchecked, so the name requested above must
                                     // belong to a CommonConfirmPanel.
                                     static_cast<CommonConfirmPanel&>(p).OpenButton(
                                         CommonConfirmPanel::ButtonType::WrongButton, "", nullptr);
                                 },
                                 {std::string("声音")});
    Frames(1);
    auto* panel = ctx().uiManager->GetUIPanel<CommonConfirmPanel>("CommonConfirmPanel");
    ASSERT_NE(panel, nullptr);
    Frames(1);
    EXPECT_EQ(panel->wrongButton->PanelParent(), panel) << "found before the button's first frame";

    // Pressing the inner button instead of calling OnClick also covers the link between the two.
    panel->wrongButton->button->Press();
    EXPECT_TRUE(common().IsPlaying()) << "showing the panel keeps the template's click sound";
}

}  // namespace
}  // namespace splurge
