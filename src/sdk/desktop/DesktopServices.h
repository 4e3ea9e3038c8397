#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {
class Engine;
}

namespace sdk {

class AdSdkStandIn;
class AccountStandIn;
class ComplianceStandIn;
class DesktopJavaBridge;
class RuntimePermissions;

// The desktop stand-ins of the outside services, made for one engine and installed as the current
// ad SDK, account SDK, compliance service, runtime permissions and Java bridge while they live.
// Make them after the engine and before the game's scene, and let them go before the engine: the
// ad SDK's notification thread then stops before the game does.
class DesktopServices {
public:
    struct Options {
        // Every frame waits for the ad SDK's notifications due by its start, so that a run repeats
        // exactly (headless, a script's run, a recorded session); otherwise they come when the
        // SDK's thread gets to them.
        bool waitForDelivery = true;
        // Answers the permission questions; without it each one is answered "granted".
        RuntimePermissions* permissions = nullptr;
        // The language of the stand-ins' screens (a language id); none for Chinese.
        std::function<std::string()> language;
    };

    DesktopServices(engine::Engine& engine, Options options);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    AdSdkStandIn& ads() { return *ads_; }
    AccountStandIn& accounts() { return *accounts_; }

private:
    engine::Engine& engine_;
    std::unique_ptr<RuntimePermissions> ownPermissions_;
    std::unique_ptr<DesktopJavaBridge> java_;
    std::unique_ptr<AccountStandIn> accounts_;
    std::unique_ptr<ComplianceStandIn> compliance_;
    std::unique_ptr<AdSdkStandIn> ads_;
    engine::EventToken frameHook_ = 0;
};

}  // namespace sdk
