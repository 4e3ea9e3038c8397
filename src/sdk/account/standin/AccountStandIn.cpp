/*
 * Answers the account calls locally: a panel takes a name and an age, and the store keeps the
 * resulting account on disk. Login callbacks wait in pendingLogins_ until the panel confirms or
 * cancels, then CompleteLogin answers them together. Callbacks go out through Later, so none runs
 * inside the call that received it. Init has to succeed before InitLogin counts, and requests need
 * both.
 */
#include "sdk/account/standin/AccountStandIn.h"

#include "engine/core/Continuations.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "sdk/standin/PanelParts.h"

namespace sdk {
namespace {

AccountError NotLoggedIn() {
    return {false, 0, "no account is logged in"};
}

}  // namespace

AccountStandIn::AccountStandIn(std::string dataDir) : store_(std::move(dataDir)) {}

AccountStandIn::~AccountStandIn() {
    if (engine::Scene::HasCurrent() && host_) engine::Scene::Current().Destroy(*host_);
}

engine::GameObject& AccountStandIn::Host() {
    if (!host_) {
        engine::GameObject& host = parts::OverlayCanvas("TapSDK");
        parts::Stretch(host);
        LoginPanel& panel = LoginPanel::Build(host);
        std::weak_ptr<const bool> alive = alive_;
        panel.confirmed = [this, alive](const std::string& name, int age) {
            if (alive.lock()) Confirmed(name, age);
        };
        panel.cancelled = [this, alive] {
            if (alive.lock()) Cancelled();
        };
        host_ = host;
        panel_ = panel;
    }
    return *host_;
}

void AccountStandIn::Later(std::function<void()> work) {
    std::weak_ptr<const bool> alive = alive_;
    // Host() makes the canvas and panel if need be, so even a token request creates them.
    engine::Continuations::Current().Start(Host(), engine::WaitForSeconds{0, true},
                                           [alive, work = std::move(work)] {
                                               if (alive.lock()) work();
                                           });
}

void AccountStandIn::Init(const AccountConfig& config) {
    if (config.clientId.empty() || config.clientToken.empty()) {
        engine::Log::Error("account stand-in: the client id or the client token is missing");
        return;
    }
    if (!config.serverUrl.starts_with("https://")) {
        engine::Log::Error("account stand-in: the service address must be https, got '" + config.serverUrl +
                           "'");
        return;
    }
    inited_ = true;
}

void AccountStandIn::InitLogin(const std::string& clientId) {
    // Called before a successful Init this stays false, and InitLogin must be called again
    // afterwards.
    loginInited_ = inited_ && !clientId.empty();
}

bool AccountStandIn::Ready(const char* what) const {
    if (inited_ && loginInited_) return true;
    engine::Log::Error(std::string("account stand-in: ") + what + " before the SDK was initialised");
    return false;
}

void AccountStandIn::GetCurrentAccessToken(TokenCallback callback) {
    // Readiness is judged now but the store is read when the work runs: a Logout in between yields
    // the error.
    const bool ready = Ready("token request");
    Later([this, ready, callback = std::move(callback)] {
        std::optional<StoredAccount> account = ready ? store_.Load() : std::nullopt;
        if (!account) return callback(std::nullopt, NotLoggedIn());
        callback(AccessToken{account->token}, {});
    });
}

void AccountStandIn::Login(TokenCallback callback) {
    if (!Ready("login")) {
        Later([callback = std::move(callback)] {
            callback(std::nullopt, {false, 0, "the SDK is not initialised"});
        });
        return;
    }
    // A second Login while the panel is open joins the list and gets the same answer.
    pendingLogins_.push_back(std::move(callback));
    // Makes the panel on first use, so it must come before panel_ is used.
    Host();
    panel_->Open();
}

void AccountStandIn::FetchProfile(ProfileCallback callback) {
    const bool ready = Ready("profile request");
    Later([this, ready, callback = std::move(callback)] {
        std::optional<StoredAccount> account = ready ? store_.Load() : std::nullopt;
        if (!account) return callback(std::nullopt, NotLoggedIn());
        engine::JsonObject o;
        o.Set("name", engine::JsonValue(account->name));
        o.Set("unionid", engine::JsonValue(account->unionid));
        o.Set("openid", engine::JsonValue(account->openid));
        o.Set("avatar", engine::JsonValue(""));
        callback(Profile{account->name, account->unionid, account->openid, engine::ToJson(o)}, {});
    });
}

void AccountStandIn::Logout() {
    store_.Clear();
}

void AccountStandIn::Confirmed(const std::string& name, int age) {
    // The ids depend on the name alone: the same name gets the same ids at each login, whatever
    // the age, but a new token.
    StoredAccount account{name, age, AccountStore::UnionIdFor(name), AccountStore::OpenIdFor(name),
                          AccountStore::NewToken()};
    // Without a stored account later requests would find nobody logged in, so the login fails as a
    // whole.
    if (!store_.Save(account)) return CompleteLogin(std::nullopt, {false, 0, "the account cannot be stored"});
    CompleteLogin(AccessToken{account.token}, {});
}

void AccountStandIn::Cancelled() {
    CompleteLogin(std::nullopt, {true, kLoginCancelled, "login cancelled"});
}

void AccountStandIn::CompleteLogin(const std::optional<AccessToken>& token, const AccountError& error) {
    std::vector<TokenCallback> callbacks;
    // Emptied at once, so a Login made from one of these callbacks waits for its own answer.
    callbacks.swap(pendingLogins_);
    Later([callbacks = std::move(callbacks), token, error] {
        for (const TokenCallback& callback : callbacks) callback(token, error);
    });
}

}  // namespace sdk
