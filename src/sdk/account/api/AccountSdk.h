#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/CurrentInstance.h"

namespace sdk {

struct AccountConfig {
    std::string clientId;
    std::string clientToken;  // a credential: never logged
    std::string serverUrl;    // the account service's HTTPS base address
    std::string region;       // "CN" for mainland China
};

// The access token of a logged-in account. A credential: never logged or written in the clear.
struct AccessToken {
    std::string secret;
};

// The logged-in account as the platform describes it; `json` is its JSON form (no token in it).
struct Profile {
    std::string name;
    std::string unionid;
    std::string openid;
    std::string json;
};

// A failed call: a platform error has a code and a message (kLoginCancelled when the player
// cancelled); any other failure has only a message.
struct AccountError {
    bool platform = false;
    int code = 0;
    std::string message;
};

// The platform account SDK: login, the stored access token and the profile. Calls come from the
// main thread and complete later on the main thread, with a value or an error.
class AccountSdk : public engine::CurrentInstance<AccountSdk> {
public:
    static constexpr int kLoginCancelled = 80002;
    using TokenCallback = std::function<void(const std::optional<AccessToken>&, const AccountError&)>;
    using ProfileCallback = std::function<void(const std::optional<Profile>&, const AccountError&)>;

    virtual ~AccountSdk() = default;
    virtual void Init(const AccountConfig& config) = 0;
    virtual void InitLogin(const std::string& clientId) = 0;
    // The token of the account logged in on this device; an error when there is none.
    virtual void GetCurrentAccessToken(TokenCallback callback) = 0;
    // Shows the platform's login screen.
    virtual void Login(TokenCallback callback) = 0;
    // The logged-in account's profile; an error when no account is logged in.
    virtual void FetchProfile(ProfileCallback callback) = 0;
    virtual void Logout() = 0;
};

}  // namespace sdk
