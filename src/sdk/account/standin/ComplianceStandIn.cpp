/*
 * Tells the game through one callback whether the logged-in account may play. Startup ends any
 * earlier watch, matches the user id against the stored account and starts a coroutine that asks
 * ComplianceRules every second. Both paths reply through Answer, which records the code that the
 * next check is compared with. Init must come first for the answers to be heard.
 */
#include "sdk/account/standin/ComplianceStandIn.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "sdk/account/standin/ComplianceRules.h"

namespace sdk {

ComplianceStandIn::ComplianceStandIn(AccountStandIn& accounts) : accounts_(accounts) {}

ComplianceStandIn::~ComplianceStandIn() {
    if (watch_ && engine::Continuations::HasCurrent()) engine::Continuations::Current().Stop(watch_);
}

void ComplianceStandIn::Init(const Config& config, ResultCallback callback) {
    if (config.gameId.empty()) engine::Log::Error("compliance stand-in: no game id");
    callback_ = std::move(callback);
}

void ComplianceStandIn::Startup(const std::string& userId) {
    Exit();
    userId_ = userId;
    // Zero equals no verdict's code, so the first check of a new run is reported.
    lastCode_ = 0;
    std::optional<StoredAccount> account = accounts_.account();
    if (!account || account->unionid != userId) {
        accounts_.Later([this, alive = std::weak_ptr<const bool>(alive_)] {
            if (alive.lock()) Answer(kUnknownAccount, "账号未登录");
        });
        return;
    }
    age_ = account->age;
    watch_ = engine::Continuations::Current().Start(accounts_.Host(), Watch(alive_));
}

void ComplianceStandIn::Exit() {
    if (watch_) engine::Continuations::Current().Stop(watch_);
    watch_ = 0;
}

engine::Coroutine ComplianceStandIn::Watch(std::weak_ptr<const bool> alive) {
    // The first answer comes in the next frame, as a service's reply would.
    co_yield engine::WaitForSeconds{0, true};
    for (;;) {
        if (!alive.lock()) co_return;
        PlayVerdict verdict = ComplianceRules::Check(age_, engine::Clock::Current().UnixNow());
        // Losing permission during a run means the hour ran out, so 1030 becomes 1050.
        if (lastCode_ == ComplianceRules::kAllowed && verdict.code != ComplianceRules::kAllowed)
            verdict = ComplianceRules::TimeUp();
        // After 1050 the next checks give 1030, which is kept silent until play is allowed again.
        if (verdict.code != lastCode_ &&
            !(lastCode_ == ComplianceRules::kTimeUp && verdict.code != kPlayAllowed))
            Answer(verdict.code, verdict.message);
        co_yield engine::WaitForSeconds{1, true};
    }
}

void ComplianceStandIn::Answer(int code, const std::string& message) {
    lastCode_ = code;
    if (callback_) callback_(code, message);
}

}  // namespace sdk
