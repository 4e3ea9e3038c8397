/*
 * Keeps the requested permissions in memory only, so a new instance starts with none, and a
 * repeated request just logs again.
 */
#include "sdk/ads/standin/GrantingPermissions.h"

#include "engine/core/Log.h"

namespace sdk {

bool GrantingPermissions::HasUserAuthorizedPermission(const std::string& permission) {
    return granted_.contains(permission);
}

void GrantingPermissions::RequestUserPermission(const std::string& permission) {
    engine::Log::Info("permission question: " + permission + " → granted");
    granted_.insert(permission);
}

}  // namespace sdk
