#pragma once

#include <memory>
#include <string>

#include "game/services/AntiManager.h"
#include "sdk/account/api/AccountSdk.h"
#include "sdk/account/api/ComplianceService.h"

namespace splurge {

// The front end of the "Tap" channel: its account SDK and minor-protection service. Starting it
// logs the player in (the stored login, else the login screen until an account is logged in), then
// runs the compliance check; a refusal leaves only the way out: a dialog whose one button logs out
// and quits. Its steps resume on the main thread when the SDK completes them.
class AntiMangerForTapTap final : public AntiManager,
                                  public std::enable_shared_from_this<AntiMangerForTapTap> {
public:
    static constexpr const char* kConfigAddress = "Assets/sdk/taptap.json";

    // The credentials come from the context's channel record.
    AntiMangerForTapTap(GameContext& context, sdk::AccountSdk& account, sdk::ComplianceService& compliance);

    void Init() override;
    void StartGame() override;
    void QuitGame() override;

private:
    // A login flow: the stored login, else the login screen, then the compliance check.
    void StartLogin();
    void Login();
    void FetchProfileAfterLogin();
    void OnLoginSuccess();
    void OnComplianceResult(int code, const std::string& message);

    std::string userId;
    std::string channelAntiId;
    std::string channelAntiToken;  // a credential: handed to the SDK only
    sdk::AccountSdk& account_;
    sdk::ComplianceService& compliance_;
};

}  // namespace splurge
