#pragma once

#include <optional>
#include <string>

namespace sdk {

// The account logged in on this device, as the account stand-in keeps it.
struct StoredAccount {
    std::string name;
    int age = 0;
    std::string unionid;
    std::string openid;
    std::string token;  // a credential
};

// Keeps the logged-in account in "<dataDir>/TapSDK/account.json". The file holds the access token,
// so, like other stores of client credentials, it is readable by its owner only (0600 in a 0700
// directory) and replaced atomically.
class AccountStore {
public:
    explicit AccountStore(std::string dataDir);

    // Nothing when no account is stored; a damaged record is logged and counts as none.
    std::optional<StoredAccount> Load() const;
    bool Save(const StoredAccount& account) const;
    void Clear() const;
    const std::string& path() const { return path_; }

    // The platform's ids of an account, derived from its name: 16 lowercase hexadecimal digits.
    static std::string UnionIdFor(const std::string& name);
    static std::string OpenIdFor(const std::string& name);
    // A fresh random token.
    static std::string NewToken();

private:
    std::string dir_;
    std::string path_;
};

}  // namespace sdk
