#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "sdk/account/api/AccountSdk.h"
#include "sdk/account/standin/AccountStore.h"
#include "sdk/account/standin/LoginPanel.h"

namespace sdk {

// The desktop stand-in of the platform account SDK. Logging in shows LoginPanel; a confirmed login
// makes an account from the name and age typed (its ids derived from the name, a fresh token) and
// keeps it in AccountStore, so that a later start finds it logged in. Cancelling fails the login
// with kLoginCancelled. Calls complete in the next frame on the main thread; the token is never
// logged and the profile's JSON form does not carry it.
class AccountStandIn final : public AccountSdk {
public:
    explicit AccountStandIn(std::string dataDir);
    ~AccountStandIn() override;

    void Init(const AccountConfig& config) override;
    void InitLogin(const std::string& clientId) override;
    void GetCurrentAccessToken(TokenCallback callback) override;
    void Login(TokenCallback callback) override;
    void FetchProfile(ProfileCallback callback) override;
    void Logout() override;

    // The account logged in on this device.
    std::optional<StoredAccount> account() const { return store_.Load(); }
    const AccountStore& store() const { return store_; }
    LoginPanel* loginPanel() const { return panel_.get(); }
    // Runs `work` on the main thread in the next frame (not at all once the stand-in is gone).
    void Later(std::function<void()> work);
    // The object that hosts the stand-ins' screens and continuations; made on first use.
    engine::GameObject& Host();

private:
    bool Ready(const char* what) const;
    void Confirmed(const std::string& name, int age);
    void Cancelled();
    void CompleteLogin(const std::optional<AccessToken>& token, const AccountError& error);

    AccountStore store_;
    bool inited_ = false;
    bool loginInited_ = false;
    engine::Handle<engine::GameObject> host_;
    engine::Handle<LoginPanel> panel_;
    std::vector<TokenCallback> pendingLogins_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace sdk
