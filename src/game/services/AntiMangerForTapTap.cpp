/*
 * Logs the player in through the account SDK, then asks the compliance service whether the account
 * may play. StartLogin tries the stored token and its profile and falls back to Login; both paths
 * store the profile's unionid in userId and go on to OnLoginSuccess, and the answer arrives in
 * OnComplianceResult. The account callbacks hold a shared pointer, which keeps the object alive
 * until they are released, while the compliance callback and the quit dialog hold weak ones. The
 * object therefore has to be owned by a shared_ptr before StartGame is called.
 */
#include "game/services/AntiMangerForTapTap.h"

#include <any>

#include "engine/core/Log.h"
#include "game/context/GameContext.h"
#include "game/lang/MutilangManager.h"
#include "game/services/SdkConfig.h"
#include "game/ui/UIManager.h"

namespace splurge {
namespace {

bool IsHttpsAddress(std::string_view s) {
    return s.starts_with("https://") && s.size() > 8;
}

}  // namespace

AntiMangerForTapTap::AntiMangerForTapTap(GameContext& context, sdk::AccountSdk& account,
                                         sdk::ComplianceService& compliance)
    : AntiManager(context),
      channelAntiId(context.channel.channelAntiId),
      channelAntiToken(context.channel.channelAntiToken),
      account_(account),
      compliance_(compliance) {}

void AntiMangerForTapTap::Init() {
    // Tested before the SDK is touched; the base Init at the end sets the flag, so a later front
    // end does not set up the account SDK again.
    if (context_.antiInit) return;
    const std::string serverUrl =
        SdkConfig(kConfigAddress).Get("serverUrl", IsHttpsAddress, "an https address");
    account_.Init({channelAntiId, channelAntiToken, serverUrl, "CN"});
    account_.InitLogin(channelAntiId);
    engine::Log::Info("防沉迷初始化完成");
    AntiManager::Init();
}

void AntiMangerForTapTap::StartGame() {
    if (context_.antiStart) return;
    // The login goes on in callbacks, so the antiStart flag set below means that a start was made,
    // not that the player is logged in.
    StartLogin();
    engine::Log::Info("防沉迷startGame");
    AntiManager::StartGame();
}

void AntiMangerForTapTap::QuitGame() {
    compliance_.Exit();
}

void AntiMangerForTapTap::StartLogin() {
    auto self = shared_from_this();
    account_.GetCurrentAccessToken(
        [self](const std::optional<sdk::AccessToken>& token, const sdk::AccountError&) {
            if (!token) return self->Login();
            engine::Log::Info("防沉迷已登录");
            self->account_.FetchProfile(
                [self](const std::optional<sdk::Profile>& profile, const sdk::AccountError&) {
                    // A stored token whose profile cannot be fetched is treated like no token at
                    // all, and the login screen follows.
                    if (!profile) return self->Login();
                    self->userId = profile->unionid;
                    self->OnLoginSuccess();
                });
        });
}

void AntiMangerForTapTap::Login() {
    engine::Log::Info("防沉迷当前未登录");
    engine::Log::Info("防沉迷开始登录");
    auto self = shared_from_this();
    account_.Login([self](const std::optional<sdk::AccessToken>& token, const sdk::AccountError& error) {
        if (token) {
            engine::Log::Info("防沉迷登录成功");
        } else if (error.platform) {
            engine::Log::Info("taptap 防沉迷登录报错exception:" + std::to_string(error.code) +
                              " message:" + error.message);
            // A cancelled login only gets an extra log line; it takes the same way back to
            // StartLogin as the other platform errors.
            if (error.code == sdk::AccountSdk::kLoginCancelled) engine::Log::Info("防沉迷登录取消");
            // The login screen comes back: nobody gets past it without an account.
            self->StartLogin();
        } else {
            engine::Log::Info("防沉迷taptap登录其他报错");
            engine::Log::Error(error.message);
        }
        self->FetchProfileAfterLogin();
    });
}

void AntiMangerForTapTap::FetchProfileAfterLogin() {
    auto self = shared_from_this();
    account_.FetchProfile([self](const std::optional<sdk::Profile>& profile, const sdk::AccountError& error) {
        // After a cancelled login there is no account yet; the new flow shows the login screen again.
        if (!profile) return engine::Log::Exception(error.message);
        engine::Log::Info("TapTap 防沉迷登录成功 profile: " + profile->json);
        self->userId = profile->unionid;
        self->OnLoginSuccess();
    });
}

void AntiMangerForTapTap::OnLoginSuccess() {
    // The weak pointer leaves the object's lifetime to its owner; an answer that arrives after it
    // is gone is dropped.
    std::weak_ptr<AntiMangerForTapTap> weak = shared_from_this();
    compliance_.Init({channelAntiId, false}, [weak](int code, const std::string& message) {
        if (auto self = weak.lock()) self->OnComplianceResult(code, message);
    });
    // The callback is registered first, so the answer to this call has a receiver. userId has been
    // filled by whichever profile fetch led here.
    compliance_.Startup(userId);
}

void AntiMangerForTapTap::OnComplianceResult(int code, const std::string& message) {
    // Any code other than kPlayAllowed counts as a refusal, so a code unknown here blocks play.
    if (code != sdk::ComplianceService::kPlayAllowed) {
        std::weak_ptr<AntiMangerForTapTap> weak = shared_from_this();
        // The text is passed untranslated because ShowQuitDialog looks it up itself. If this
        // object is gone when the button is pressed, the logout is skipped and the game still
        // quits.
        ShowQuitDialog("由于未成年人防沉迷政策.该账号当前不可进行游戏", [weak] {
            if (auto self = weak.lock()) self->account_.Logout();
        });
        engine::Log::Info("taptap 防沉迷错误" + std::to_string(code) + message);
        // The service's message is a key of the language table, so the tip is in the player's language.
        if (UIManager* ui = context_.uiManager.get())
            ui->ShowUIPanel("TextTipPanel", nullptr, {std::any(context_.lang->GetMuti(message))});
    }
    engine::Log::Info("code: " + std::to_string(code) + " error Message: " + message);
}

}  // namespace splurge
