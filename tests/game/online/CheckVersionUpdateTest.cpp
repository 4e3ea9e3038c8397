/*
 * Checks the version check from online document to panel: the document is read at start, the
 * installed version is compared with the latest and minimum ones, and a panel with the notes of
 * newer versions opens when an update exists. Tests set the installed version, start the game with
 * a document, then look at the panel stack, the opened pages and the log. A faulty document opens
 * no panel and logs one error, while faulty or excess notes are left out and the panel still
 * opens.
 */
#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"
#include "game/online/CheckVersionUpdate.h"
#include "game/online/CheckVersionUpdatePanel.h"
#include "online/OnlineTestSupport.h"

namespace splurge::testing {
namespace {

using engine::LogType;
using OnlineConfigMng::CheckVersionUpdate;
using OnlineConfigMng::CheckVersionUpdatePanel;

class CheckVersionUpdateTest : public OnlineFixture {
protected:
    // The installed version has to be set before StartWith, because the check runs during that
    // start. The result is null when no panel opened.
    CheckVersionUpdatePanel* Check(const std::string& installed, const std::string& latest,
                                   const std::string& minimum) {
        engine->application().SetVersion(installed);
        StartWith(VersionDocument(latest, minimum));
        return Top<CheckVersionUpdatePanel>();
    }
};

TEST_F(CheckVersionUpdateTest, AnOlderInstallationGetsThePanelWithTheNotesOfEveryNewerVersion) {
    struct Case {
        const char *installed, *latest, *minimum;
        bool panel, compulsory;
        const char* notes;
    };
    const Case cases[] = {
        {"1.0.5", "1.1.0", "1.0.0", true, false, "新的关卡\n更快的钞票\n十"},
        {"1.0.5", "1.1.0", "1.1.0", true, true, "新的关卡\n更快的钞票\n十"},
        {"1.0.5", "1.1.0", "1.0.5", true, false,
         "新的关卡\n更快的钞票\n十"},                               // equal to the minimum: optional
        {"1.0.9", "1.0.10", "1.0.0", true, false, "新的关卡\n十"},  // numeric parts, not text order
        {"1.1.0", "1.1.0", "1.0.0", false, false, ""},              // equal to the latest: none
        {"1.2.0", "1.1.0", "9.0.0", false, false, ""},              // newer: none, whatever the minimum
        {"1.1.0", "1.2.0", "1.2.0", true, true, ""},                // no newer notes: an empty text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " against " + c.latest + "/" + c.minimum);
        CheckVersionUpdatePanel* panel = Check(c.installed, c.latest, c.minimum);
        ASSERT_EQ(panel != nullptr, c.panel);
        // The cases without an update end here, as there is no panel to look into.
        if (!panel) continue;
        EXPECT_EQ(stack().size(), 1u);
        EXPECT_EQ(panel->gameObject().name(), "CheckVersionUpdatePanel");
        EXPECT_EQ(panel->txt_UpdateText->text(), c.notes);
        EXPECT_TRUE(panel->btn_Update->gameObject().activeInHierarchy());
        // A compulsory update hides the button that declines it.
        EXPECT_EQ(panel->btn_DontUpdate->gameObject().activeInHierarchy(), !c.compulsory);
    }
    EXPECT_EQ(log.Errors(), 0) << ::testing::PrintToString(log.Texts());
}

TEST_F(CheckVersionUpdateTest, TheUpdateButtonOpensThePageAndClosesOnlyAnOptionalPanel) {
    CheckVersionUpdatePanel* compulsory = Check("1.0.5", "1.1.0", "1.1.0");
    ASSERT_NE(compulsory, nullptr);
    compulsory->btn_Update->Press();
    // Runs a frame so that a close asked for by the press would have happened before the panel is
    // looked up again.
    Frames(1);
    EXPECT_EQ(opened(), std::vector<std::string>{"https://example.com/splurge/download"});
    EXPECT_EQ(Top<CheckVersionUpdatePanel>(), compulsory) << "a compulsory update cannot be dismissed";

    // A handle turns false once its object is destroyed, so it can still be tested after the panel
    // closes, where a raw pointer would dangle.
    engine::Handle<CheckVersionUpdatePanel> optional = Check("1.0.5", "1.1.0", "1.0.0");
    ASSERT_TRUE(optional);
    optional->btn_Update->Press();
    Frames(1);
    EXPECT_FALSE(optional) << "closed and destroyed";
    EXPECT_TRUE(stack().empty());
    // The list of opened pages carries over from the first start, so the second press makes two.
    EXPECT_EQ(opened().size(), 2u);

    engine::Handle<CheckVersionUpdatePanel> dismissed = Check("1.0.5", "1.1.0", "1.0.0");
    ASSERT_TRUE(dismissed);
    dismissed->btn_DontUpdate->Press();
    Frames(1);
    EXPECT_FALSE(dismissed);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(opened().size(), 2u) << "not updating opens nothing";
}

TEST_F(CheckVersionUpdateTest, ABadDocumentLogsOneLineNamingWhatIsWrongAndOpensNoPanel) {
    const std::string good = VersionDocument("1.1.0", "1.0.0");
    // Swaps the first occurrence of part in the good document. The part must be in it: otherwise
    // find returns npos and replace throws std::out_of_range.
    auto without = [&](const std::string& part, const std::string& replacement) {
        std::string d = good;
        d.replace(d.find(part), part.size(), replacement);
        return d;
    };
    struct Case {
        std::string document, error;
    };
    // An error about a member names its path, such as 更新内容.cn.1.0.0, so the faulty spot can be
    // found in the document. A version error names both the version and its bad part.
    const Case cases[] = {
        {"{\"最新版本\": ", "the online document is not JSON"},
        {"[1, 2]", "the online document is not a JSON object"},
        {without(R"("自定义参数": {"banner": 1, "ratio": 0.5, "on": true})", R"("x": 1)"),
         "no member \"自定义参数\""},
        {without(R"("最小版本": {"Desktop": "1.0.0"})", R"("最小版本": [])"),
         "\"最小版本\" must be an object"},
        {without(R"("en": {"1.1.0": "English notes"})", R"("en": "none")"),
         "\"更新内容.en\" must be an object"},
        {without(R"("Desktop": "1.0.0")", R"("Web": "1.0.0")"),
         "no entry \"最小版本.Desktop\" for this platform"},
        {without(R"("cn": {)", R"("jp": {)"), "no entry \"更新内容.cn\" for this language"},
        {without(R"("1.1.0"})", R"("1.x.0"})"), "version \"1.x.0\": part \"x\" is not a number"},
        {without(R"("第一版")", R"({})"), "\"更新内容.cn.1.0.0\" must be a text or a number, not object"},
    };
    engine->application().SetVersion("1.0.5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Each case starts with an empty log, so the single error counted below belongs to its own
        // document.
        log.Clear();
        StartWith(c.document);
        EXPECT_TRUE(stack().empty());
        ASSERT_EQ(log.Errors(), 1) << ::testing::PrintToString(log.Texts());
        EXPECT_TRUE(log.Has(LogType::Error, "version check: ")) << log.Texts(LogType::Error)[0];
        EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << log.Texts(LogType::Error)[0];
    }
}

TEST_F(CheckVersionUpdateTest, NotesUnderAVersionThatIsNotANumberAreLeftOutWithALogLine) {
    engine->application().SetVersion("1.0.5");
    std::string document = VersionDocument("1.1.0", "1.0.0");
    const std::string key = R"("1.0.6": "更快的钞票")";
    // Only the key is spoiled, so the text of this note vanishes from the list while the newer
    // notes around it stay.
    document.replace(document.find(key), key.size(), R"("next": "更快的钞票")");
    StartWith(document);
    auto* panel = Top<CheckVersionUpdatePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txt_UpdateText->text(), "新的关卡\n十");
    EXPECT_EQ(log.Texts(LogType::Error),
              std::vector<std::string>{"version check: left out 1 note whose version is not a number "
                                       "(version \"next\": part \"next\" is not a number)"});
}

// A document can make the panel list only so many notes of so many characters, however many it
// holds, and what it leaves out costs one log line: 130,000 version keys that are no numbers, a
// note of 900,000 characters and more newer notes than are listed (56 here, and 3 of the fixture).
// The panel lays out only the start of what is listed.
TEST_F(CheckVersionUpdateTest, TheNotesADocumentCanListAreBoundedAndWhatIsLeftOutIsCountedOnOneLine) {
    engine->application().SetVersion("1.0.5");
    std::string notes;
    for (int i = 0; i < 130000; ++i) notes += "\"x" + std::to_string(i) + "\": \"?\", ";
    notes += "\"2.0.0\": \"" + std::string(900000, 'n') + "\"";
    // With the 2.0.0 note these make 56, and the fixture adds 3 newer ones: 59 in all, so 9 are
    // left out beyond the 50 listed.
    for (std::size_t i = 1; i <= CheckVersionUpdate::kMaxUpdateNotes + 5; ++i)
        notes +=
            ", \"3.0." + std::to_string(i) + "\": \"note " + std::to_string(i) + std::string(100, '.') + "\"";
    std::string document = VersionDocument("9.0.0", "1.0.0");
    const std::string cn = R"("cn": {"1.0.0")";
    // The additions go in front of the fixture's first note, because notes are taken in document
    // order: the huge one must come first to be listed and cut.
    document.replace(document.find(cn), cn.size(), "\"cn\": {" + notes + ", \"1.0.0\"");
    StartWith(document);

    auto* panel = Top<CheckVersionUpdatePanel>();
    ASSERT_NE(panel, nullptr);
    const std::string& shown = panel->txt_UpdateText->text();
    // The extra character is the ellipsis that marks the cut.
    EXPECT_EQ(engine::Utf8::Length(shown), CheckVersionUpdatePanel::kMaxShownCharacters + 1);
    // The 900,000 characters shrink to the limit for one note plus an ellipsis, and the next note
    // follows on its own line.
    EXPECT_TRUE(shown.starts_with(std::string(CheckVersionUpdate::kMaxNoteCharacters, 'n') + "…\nnote 1."))
        << shown.substr(0, 40);
    EXPECT_TRUE(shown.ends_with("…"));
    // The exact list proves that 130,000 bad keys cost one line: it gives their number and quotes
    // just the first, x0.
    EXPECT_EQ(
        log.Texts(LogType::Error),
        std::vector<std::string>{
            "version check: left out 130000 notes whose version is not a number (version \"x0\": "
            "part \"x0\" is not a number, and others); left out 9 newer notes beyond the first 50; cut 1 "
            "note to 1000 characters"});
}

TEST_F(CheckVersionUpdateTest, TheDocumentIsReadIntoMapsInDocumentOrder) {
    StartWith(VersionDocument("1.1.0", "1.0.0"));
    const auto& info = root()->checkVer->OnlineVersionInfos();
    std::vector<std::string> notes;
    for (const auto& [version, text] : *info.updateDict.Find("cn")) notes.push_back(version + "=" + text);
    // Sorting by text would put 1.0.10 before 1.0.5, and sorting by number would put 1.1.0 last;
    // neither happens here.
    EXPECT_EQ(notes, (std::vector<std::string>{"1.0.0=第一版", "1.1.0=新的关卡", "1.0.5=修复",
                                               "1.0.6=更快的钞票", "1.0.10=十"}));
    EXPECT_EQ(info.latestVersionDict.begin()->first, "Tap");
    EXPECT_EQ(*info.updatePathDict.Find("Tap"), "https://www.taptap.cn/");
    std::vector<std::string> custom;
    for (const auto& [name, value] : info.customedParamDict) custom.push_back(name + "=" + value);
    // Numbers and true come out as the text they have in the document.
    EXPECT_EQ(custom, (std::vector<std::string>{"banner=1", "ratio=0.5", "on=true"}));
}

}  // namespace
}  // namespace splurge::testing
