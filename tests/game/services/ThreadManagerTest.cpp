/*
 * Exercises a queue of functions that other threads may fill and that the main thread empties
 * during its update. Tests post through Do, run frames and read from ran what was called and in
 * which order. A function that throws ends its pass, and the failure then shows up in the log, on
 * the tip panel and in the analytics file. The shortening of the trace for the tip is tested by
 * itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "game/services/ThreadManager.h"
#include "game/ui/TextTipPanel.h"
#include "game/ui/UIManager.h"
#include "support/AnalyticsFile.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace splurge {
namespace {

using Strings = std::vector<std::string>;

class ThreadManagerTest : public testing::GameFixture {
protected:
    ThreadManager& dispatcher() { return *ctx().dispatcher.load(); }
    std::function<void()> Note(std::string what) {
        // The function keeps the fixture's address, so it may run only while the test is alive.
        return [this, what] { ran.push_back(what); };
    }
    Strings Tips() {
        auto* tips = ctx().uiManager->GetUIPanel<TextTipPanel>("TextTipPanel");
        return tips ? tips->VisibleTips() : Strings{};
    }
    int Error2Events() {
        int n = 0;
        for (const std::string& line : testsupport::AnalyticsLines(dir.path()))
            n += line.starts_with(R"({"fn":"logger_onEvent","args":["error2/)");
        return n;
    }

    Strings ran;
};

TEST_F(ThreadManagerTest, PostedFunctionsRunInOrderDuringTheNextUpdate) {
    ASSERT_NE(ctx().dispatcher.load(), nullptr) << "the scene has the dispatcher from the start";
    dispatcher().Do(Note("1"));
    dispatcher().Do(nullptr);  // an empty entry is skipped
    // A function posted from inside a running one joins the same pass, behind those already
    // waiting: it comes after 3, yet within the one frame.
    dispatcher().Do([this] {
        ran.push_back("2");
        dispatcher().Do(Note("posted while running"));
    });
    dispatcher().Do(Note("3"));
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (Strings{"1", "2", "3", "posted while running"}));
    EXPECT_EQ(dispatcher().pendingCount(), 0u);
    Frames(1);
    EXPECT_EQ(ran.size(), 4u);
}

TEST_F(ThreadManagerTest, FunctionsPostedFromAnotherThreadRunOnTheMainThread) {
    std::thread::id where;
    // The join makes sure the post is done before the frame runs; where is written later, on the
    // main thread.
    std::thread([&] { dispatcher().Do([&] { where = std::this_thread::get_id(); }); }).join();
    Frames(1);
    EXPECT_EQ(where, std::this_thread::get_id());
}

TEST_F(ThreadManagerTest, AFailureDropsTheRestOfThePassAndIsShownLoggedAndReported) {
    testsupport::LogCapture log;
    dispatcher().Do(Note("first"));
    dispatcher().Do([] { throw std::runtime_error("posted failure"); });
    dispatcher().Do(Note("third"));
    // Three frames, so that a third function merely put off to a later pass would show up in ran.
    Frames(3);
    EXPECT_EQ(ran, Strings{"first"});
    EXPECT_EQ(log.Count(engine::LogType::Exception, "posted failure"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1) << "the trace as an error line";
    ASSERT_EQ(Tips().size(), 1u);
    EXPECT_EQ(Tips()[0], ThreadManager::ShortTrace(log.Texts(engine::LogType::Error)[0]));
    EXPECT_EQ(Error2Events(), 1);

    dispatcher().Do(Note("next frame"));
    Frames(1);
    EXPECT_EQ(ran, (Strings{"first", "next frame"}));
}

TEST(ThreadManagerShortTrace, RemovesTheDispatchersFramesThenCharactersAndWordsInOrder) {
    struct Case {
        const char* trace;
        const char* shortText;
    };
    // The words are cut wherever they occur: Data becomes Da, Rotate becomes Rote and int becomes
    // t, giving DaRotet. An empty pair of parentheses goes, but those around a path stay, as the
    // first case shows.
    const Case cases[] = {
        {"splurge::ThreadManager::Update() (/bin/splurge)\n", " (/b/splurge)\n"},
        {"Game::Start() [0x10]", "GameStart 1"},
        {"Data::Rotate<int>", "DaRotet"},  // "in" and "at" go even from inside names
        {"x0()[]:<>inat", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ThreadManager::ShortTrace(c.trace), c.shortText) << c.trace;
}

}  // namespace
}  // namespace splurge
