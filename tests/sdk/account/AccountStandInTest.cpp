#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/core/ReadWholeFile.h"
#include "engine/runtime/Engine.h"
#include "sdk/account/standin/AccountStandIn.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace sdk {
namespace {

class AccountStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        accounts.Init({"client", "client-token", "https://accounts.example", "CN"});
        accounts.InitLogin("client");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
    // Logs in through the panel; gives the login's outcome.
    std::pair<std::optional<AccessToken>, AccountError> LoginWith(const std::string& name,
                                                                  const std::string& age) {
        // The callback writes to this local by reference, so it has to arrive in the single frame
        // run below, before the function returns. If it doesn't, the pair comes back without a
        // token.
        std::pair<std::optional<AccessToken>, AccountError> outcome;
        accounts.Login([&](const std::optional<AccessToken>& t, const AccountError& e) { outcome = {t, e}; });
        LoginPanel* panel = accounts.loginPanel();
        EXPECT_TRUE(panel && panel->isOpen());
        panel->nameField->ReplaceAsTyped(name);
        panel->ageField->ReplaceAsTyped(age);
        panel->OnConfirm();
        Frames(1);
        return outcome;
    }

    testsupport::LogCapture log;
    testsupport::TempDir dir{"splurge-account"};
    engine::Engine engine;
    AccountStandIn accounts{dir.str()};
};

TEST_F(AccountStandInTest, AConfirmedLoginIsStoredForTheOwnerOnlyAndItsProfileCarriesNoToken) {
    auto [token, error] = LoginWith("小明", "30");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->secret.size(), 32u);
    EXPECT_FALSE(accounts.loginPanel()->isOpen());

    struct stat file {
    }, folder{};
    ASSERT_EQ(::stat(accounts.store().path().c_str(), &file), 0);
    ASSERT_EQ(::stat(std::filesystem::path(accounts.store().path()).parent_path().c_str(), &folder), 0);
    // st_mode carries the file type as well, so a regular file reads as 0100600 here; the mask
    // leaves the nine permission bits.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    std::optional<Profile> profile;
    accounts.FetchProfile([&](const std::optional<Profile>& p, const AccountError&) { profile = p; });
    EXPECT_FALSE(profile) << "calls complete in a later frame";
    Frames(1);
    ASSERT_TRUE(profile);
    // The id is worked out from the name alone, so the test can compute the expected one without
    // asking the account.
    EXPECT_EQ(profile->unionid, AccountStore::UnionIdFor("小明"));
    EXPECT_EQ(profile->unionid.size(), 16u);
    EXPECT_NE(profile->unionid, AccountStore::UnionIdFor("小红"));
    EXPECT_EQ(profile->json.find(token->secret), std::string::npos);
    for (const std::string& line : log.Texts())
        EXPECT_EQ(line.find(token->secret), std::string::npos) << line;

    // A later start (a new stand-in on the same data) finds the account.
    AccountStandIn later(dir.str());
    later.Init({"client", "client-token", "https://accounts.example", "CN"});
    later.InitLogin("client");
    std::optional<AccessToken> stored;
    later.GetCurrentAccessToken(
        [&](const std::optional<AccessToken>& t, const AccountError&) { stored = t; });
    Frames(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->secret, token->secret);
}

TEST_F(AccountStandInTest, BadInputKeepsThePanelOpenWithTheReason) {
    struct Case {
        const char* name;
        const char* age;
        const char* reason;
    };
    const Case cases[] = {{"  ", "20", "请输入昵称"},
                          {"小明", "", "请输入正确的年龄"},
                          {"小明", "abc", "请输入正确的年龄"},
                          {"小明", "0", "请输入正确的年龄"},
                          {"小明", "151", "请输入正确的年龄"}};
    // One login stays pending through all the cases: a refused confirmation must neither complete
    // it nor close the panel, so the same panel pointer serves throughout.
    accounts.Login([](const std::optional<AccessToken>&, const AccountError&) { FAIL() << "completed"; });
    LoginPanel* panel = accounts.loginPanel();
    for (const Case& c : cases) {
        panel->nameField->ReplaceAsTyped(c.name);
        panel->ageField->ReplaceAsTyped(c.age);
        panel->OnConfirm();
        EXPECT_TRUE(panel->isOpen()) << c.name << "/" << c.age;
        EXPECT_EQ(panel->message->text(), c.reason) << c.name << "/" << c.age;
    }
    // A completion queued by mistake would only show in a later frame, so one is run before the
    // test ends.
    Frames(1);
    EXPECT_FALSE(accounts.account());
}

TEST_F(AccountStandInTest, CancelFailsTheLoginWithThePlatformsCancelCodeAndLogoutForgetsTheAccount) {
    std::optional<AccountError> error;
    accounts.Login([&](const std::optional<AccessToken>& t, const AccountError& e) {
        EXPECT_FALSE(t);
        error = e;
    });
    accounts.loginPanel()->OnCancel();
    Frames(1);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->platform);
    EXPECT_EQ(error->code, AccountSdk::kLoginCancelled);

    // A cancelled login doesn't block the next one, and an age of 12 is accepted at this stage.
    ASSERT_TRUE(LoginWith("小明", "12").first);
    accounts.Logout();
    bool failed = false;
    // The flag turns true only if the callback runs and carries no token, so a call that never
    // completes fails the test too.
    accounts.GetCurrentAccessToken(
        [&](const std::optional<AccessToken>& t, const AccountError&) { failed = !t; });
    Frames(1);
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace sdk
