/*
 * Answers permission queries from a set of granted names, which grows when the player accepts a
 * yes-or-no dialog.
 */
#include "app/window/DialogPermissions.h"

#include "engine/core/Log.h"
#include "game/context/GameContext.h"
#include "platform/sdl/SdlPlatform.h"

namespace splurge {

bool DialogPermissions::HasUserAuthorizedPermission(const std::string& permission) {
    return granted_.contains(permission);
}

void DialogPermissions::RequestUserPermission(const std::string& permission) {
    // The language is read at each question, so a change during the run counts; anything but "cn"
    // gets English.
    const bool english = context_.LanguageId() != "cn";
    const bool granted =
        english ? platform::sdl::AskYesNo("Splurge", "The game asks for a permission:\n" + permission,
                                          "Allow", "Deny")
                : platform::sdl::AskYesNo("Splurge", "游戏请求权限:\n" + permission, "允许", "拒绝");
    engine::Log::Info("permission question: " + permission + (granted ? " → granted" : " → refused"));
    // Only a grant is stored; a refusal leaves the set as it was.
    if (granted) granted_.insert(permission);
}

}  // namespace splurge
