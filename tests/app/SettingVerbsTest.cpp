/*
 * Checks the setting verb, from refusing bad lines to the saved result, and how an environment
 * variable picks the storage. The fixture writes a script, runs the headless game on it and keeps
 * the error text; Prefs then reads what that run left on disk. The last test calls
 * SavingMethodFromEnvironment directly and changes the environment of the test process itself.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "HeadlessGame.h"
#include "app/SavingMethodSetting.h"
#include "game/save/SaveManager.h"
#include "support/TempDir.h"

namespace splurge {
namespace {

class SettingVerbsRun : public ::testing::Test {
protected:
    int Run(const std::string& script) {
        std::ofstream(dir.path() / "script.txt") << script;
        HeadlessOutcome outcome = RunHeadlessGame(dir.path() / "data", dir.path() / "script.txt");
        err = std::move(outcome.err);
        return outcome.status;
    }
    // Reads the file afresh on each call. If it is missing the result is an empty string, which
    // then fails the search for the settings.
    std::string Prefs() const {
        std::stringstream text;
        text << std::ifstream(dir.path() / "data" / "prefs.json").rdbuf();
        return text.str();
    }
    testsupport::TempDir dir{"splurge-setting-verbs"};
    std::string err;
};

TEST_F(SettingVerbsRun, BadSettingLinesStopTheScriptBeforeItRuns) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Covers an unknown name, an event that is no setting, values of the wrong kind and a missing
    // value. 'nan' is refused although many number parsers accept it.
    const Case cases[] = {
        {"setting volume 1", "no setting 'volume'; the settings are: soundVolume, musicVolume, language"},
        {"setting OnRefreshSettingEvent 1", "no setting 'OnRefreshSettingEvent'"},
        {"setting targetFps fast", "targetFps wants a whole number, got 'fast'"},
        {"setting soundVolume nan", "soundVolume wants a number, got 'nan'"},
        {"setting shake yes", "shake wants true or false, got 'yes'"},
        {"setting shake", "setting NAME VALUE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(std::string("frames 1\n") + c.line + "\n"), 2) << c.line;
        EXPECT_NE(err.find(std::string("script.txt:2: ")), std::string::npos) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.line << "\n" << err;
    }
}

// A setting is applied and saved at once, as a settings panel does, and the save is logged once it
// is in storage.
TEST_F(SettingVerbsRun, ASettingIsSavedAtOnce) {
    // No frame lies between the setting lines and the log check, so a save put off to a later
    // frame would fail here.
    ASSERT_EQ(
        Run("frames 1\nsetting soundVolume 0.25\nsetting language en\nlog has \"saved GameSetting_\"\n"), 0)
        << err;
    // The settings are a JSON text stored as a string inside the JSON of the preferences, hence
    // the backslashes before the quotes. The script never sets musicVolume; it appears because the
    // whole record is saved.
    EXPECT_NE(Prefs().find(R"(\"soundVolume\":0.25,\"musicVolume\":0.5,\"language\":\"en\")"),
              std::string::npos)
        << Prefs();
}

TEST(SavingMethodSetting, TheEnvironmentNamesTheBackEnd) {
    struct Case {
        const char* value;  // nullptr: unset
        bool ok;
        SavingMethod method;
    };
    // An empty value counts as unset and gives the default. The method in the last row is not
    // compared, because that row expects an error.
    const Case cases[] = {
        {nullptr, true, SavingMethod::PlayerPrefs},     {"", true, SavingMethod::PlayerPrefs},
        {"FileSaving", true, SavingMethod::FileSaving}, {"PlayerPrefs", true, SavingMethod::PlayerPrefs},
        {"files", false, SavingMethod::PlayerPrefs},
    };
    // The variable belongs to the whole process, so each case sets or clears it, and it is cleared
    // after the loop to keep it from later tests.
    for (const Case& c : cases) {
        if (c.value)
            ::setenv("SPLURGE_SAVING_METHOD", c.value, 1);
        else
            ::unsetenv("SPLURGE_SAVING_METHOD");
        auto method = SavingMethodFromEnvironment();
        EXPECT_EQ(method.ok(), c.ok) << (c.value ? c.value : "unset");
        if (c.ok)
            EXPECT_EQ(*method, c.method) << (c.value ? c.value : "unset");
        else
            EXPECT_NE(method.error().find("PlayerPrefs (the default) or FileSaving"), std::string::npos);
    }
    ::unsetenv("SPLURGE_SAVING_METHOD");
}

}  // namespace
}  // namespace splurge
