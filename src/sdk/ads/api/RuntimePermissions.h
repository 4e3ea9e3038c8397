#pragma once

#include <string>

#include "engine/core/CurrentInstance.h"

namespace sdk {

// The platform's runtime permissions ("android.permission.READ_PHONE_STATE", ...). A request asks
// the user and does not wait for the answer.
class RuntimePermissions : public engine::CurrentInstance<RuntimePermissions> {
public:
    virtual ~RuntimePermissions() = default;
    virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
    virtual void RequestUserPermission(const std::string& permission) = 0;
};

}  // namespace sdk
