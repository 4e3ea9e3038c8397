/*
 * Creates the desktop versions of the outside services, installs them as the current ones and
 * takes them out again on destruction. The constructor builds the objects first and publishes them
 * afterwards, then hooks the engine's frame start so that each frame releases the ad SDK's due
 * notifications.
 */
#include "sdk/desktop/DesktopServices.h"

#include "engine/runtime/Engine.h"
#include "sdk/account/standin/AccountStandIn.h"
#include "sdk/account/standin/ComplianceStandIn.h"
#include "sdk/ads/standin/AdSdkStandIn.h"
#include "sdk/ads/standin/GrantingPermissions.h"
#include "sdk/analytics/desktop/DesktopJavaBridge.h"
#include "sdk/standin/StandInLanguage.h"

namespace sdk {

DesktopServices::DesktopServices(engine::Engine& engine, Options options) : engine_(engine) {
    const std::string& dataDir = engine.application().dataDir();
    RuntimePermissions* permissions = options.permissions;
    // A caller's object is used without taking ownership, so it must outlive this one.
    if (!permissions) {
        ownPermissions_ = std::make_unique<GrantingPermissions>();
        permissions = ownPermissions_.get();
    }
    StandInLanguage::SetSource(std::move(options.language));
    java_ = std::make_unique<DesktopJavaBridge>(dataDir);
    accounts_ = std::make_unique<AccountStandIn>(dataDir);
    // Built on the account object, so that one has to exist first.
    compliance_ = std::make_unique<ComplianceStandIn>(*accounts_);
    AdSdkStandIn::Options ads;
    ads.waitForDelivery = options.waitForDelivery;
    ads_ = std::make_unique<AdSdkStandIn>(ads);

    RuntimePermissions::SetCurrent(permissions);
    JavaBridge::SetCurrent(java_.get());
    AccountSdk::SetCurrent(accounts_.get());
    ComplianceService::SetCurrent(compliance_.get());
    AdSdk::SetCurrent(ads_.get());
    frameHook_ = engine.frameStarted().Add([this] { ads_->Release(engine_.time().realtimeSinceStartup()); });
}

DesktopServices::~DesktopServices() {
    // The hook captures `this` and uses ads_, so it goes first; the current pointers are then
    // cleared before the members they point to are destroyed.
    engine_.frameStarted().Remove(frameHook_);
    AdSdk::SetCurrent(nullptr);
    ComplianceService::SetCurrent(nullptr);
    AccountSdk::SetCurrent(nullptr);
    JavaBridge::SetCurrent(nullptr);
    RuntimePermissions::SetCurrent(nullptr);
    StandInLanguage::SetSource({});
}

}  // namespace sdk
