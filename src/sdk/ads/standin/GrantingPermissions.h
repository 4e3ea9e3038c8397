#pragma once

#include <set>
#include <string>

#include "sdk/ads/api/RuntimePermissions.h"

namespace sdk {

// Runtime permissions without anyone to ask (headless runs): every question is logged and answered
// "granted" at once. Nothing is granted before it was asked.
class GrantingPermissions final : public RuntimePermissions {
public:
    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission) override;

private:
    std::set<std::string> granted_;
};

}  // namespace sdk
