/*
 * Checks the download of an icon into the MultiAppRecommend folder, using a local test server. A
 * name is checked before anything is requested, a complete reply is written under that name, and a
 * failed one leaves the folder as it was. Download reports what the callback was given, while Read
 * and FolderEntries show what is really on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/online/DownloadHandler.h"
#include "online/OnlineTestSupport.h"

namespace splurge::testing {
namespace {

using engine::LogType;
using OnlineConfigMng::DownloadHandler;
using Reply = testsupport::HttpTestServer::Reply;

class DownloadHandlerTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        StartRoot();
        // Drops the lines of the start itself, so that the tests count only those of their
        // downloads.
        log.Clear();
    }
    // Downloads and runs the frame that ends the download; the result `done` was given.
    std::optional<bool> Download(const std::string& url, const std::string& name) {
        // Stays empty if the callback never comes, which then matches neither true nor false. The
        // callback writes to this local variable, so the download has to end within the one frame
        // below.
        std::optional<bool> written;
        root()->downloadHandler->MultiAppRecommend_DownloadIconFromServer(url, name,
                                                                          [&](bool w) { written = w; });
        Frames(1);
        return written;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(IconFile(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> FolderEntries() {
        std::vector<std::string> out;
        // With an error code a missing folder gives an empty list instead of an exception.
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(data.path() / "MultiAppRecommend", ec))
            out.push_back(e.path().filename().string());
        return out;
    }
};

TEST_F(DownloadHandlerTest, TheIconIsWrittenByteForByteIntoAFolderMadeWhenMissing) {
    std::string bytes = Png(8, 8);
    // A zero byte, line ends and 0x1A are what text-mode or zero-terminated writing would change
    // or cut. The explicit length is needed because the literal begins with a zero byte.
    bytes += std::string("\0\r\n\x1A tail", 8);
    server.Route("/icon.png", Reply(200, bytes));
    ASSERT_FALSE(std::filesystem::exists(data.path() / "MultiAppRecommend"));
    EXPECT_EQ(Download(server.url("/icon.png"), "桌面禅"), true);
    EXPECT_EQ(Read("桌面禅"), bytes);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"桌面禅"}) << "no temporary file is left";
    EXPECT_EQ(log.Errors(), 0) << ::testing::PrintToString(log.Texts());

    server.Route("/icon.png", Reply(200, "new"));
    EXPECT_EQ(Download(server.url("/icon.png"), "桌面禅"), true);
    EXPECT_EQ(Read("桌面禅"), "new") << "the file's contents are replaced";
}

TEST_F(DownloadHandlerTest, AFailedDownloadWritesNothingAndLeavesAnEarlierFile) {
    server.Route("/icon.png", Reply(200, "earlier"));
    ASSERT_EQ(Download(server.url("/icon.png"), "app"), true);
    // The partial reply has 3000 bytes in chunks of 700, so it passes this limit with its second
    // chunk, after data has already arrived.
    engine->net().defaultOptions().maxBodyBytes = 1000;
    server.Route("/error.png", Reply(500, "server trouble"));
    server.Route("/partial.png", Reply(200, std::string(3000, 'p')).Chunked(700));
    // No route exists for the last path, which gives the 404 checked at the end. Each path is
    // tried over an existing file and under a new name, hence two errors per path.
    for (const char* path : {"/error.png", "/partial.png", "/missing.png"}) {
        SCOPED_TRACE(path);
        log.Clear();
        EXPECT_EQ(Download(server.url(path), "app"), false);
        EXPECT_EQ(Download(server.url(path), "fresh"), false);
        EXPECT_EQ(Read("app"), "earlier");
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"app"});
        EXPECT_EQ(log.Errors(), 2);
        EXPECT_TRUE(log.Has(LogType::Error, "icon " + server.url(path) + ": "))
            << ::testing::PrintToString(log.Texts());
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "HTTP/1.1 404 Not Found"));
}

TEST_F(DownloadHandlerTest, ANameThatIsNotAPlainFileNameIsRefusedBeforeAnyRequest) {
    server.Route("/icon.png", Reply(200, "icon"));
    // The last name holds a zero byte and needs its length given, or it would shrink to the
    // acceptable "nul".
    const std::string names[] = {"",
                                 ".",
                                 "..",
                                 "../escape",
                                 "a/b",
                                 "a\\b",
                                 ".hidden",
                                 "/etc/x",
                                 "a\nb",
                                 "c:drive",
                                 "q?",
                                 "s*",
                                 "p|q",
                                 "<x>",
                                 std::string(101, 'n'),
                                 std::string("nul\0byte", 8)};
    for (const std::string& name : names) {
        log.Clear();
        // A refused name still calls back with false, so a caller waiting for the result is not
        // left hanging.
        EXPECT_EQ(Download(server.url("/icon.png"), name), false) << name;
        EXPECT_TRUE(log.Has(LogType::Error, "refused icon file name")) << name;
    }
    // No hit on the server proves that the refusal comes before the request, and no folder is made
    // either.
    EXPECT_EQ(server.hits("/icon.png"), 0);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "MultiAppRecommend"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "escape"));
    // Spaces, Chinese characters and dots inside a name are accepted; it is a leading dot that is
    // refused. The length limit lies between the 100 accepted below and the 101 refused above.
    for (const char* name : {"Desk Zen", "桌面禅", "app-1.png", "a..b"})
        EXPECT_TRUE(DownloadHandler::IsPlainFileName(name)) << name;
    EXPECT_TRUE(DownloadHandler::IsPlainFileName(std::string(100, 'n')));
}

}  // namespace
}  // namespace splurge::testing
