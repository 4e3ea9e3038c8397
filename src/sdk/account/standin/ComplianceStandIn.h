#pragma once

#include <memory>
#include <string>

#include "engine/core/Continuations.h"
#include "sdk/account/api/ComplianceService.h"
#include "sdk/account/standin/AccountStandIn.h"

namespace sdk {

// The desktop stand-in of the minor-protection service: it answers by ComplianceRules for the age of
// the account logged in with AccountStandIn, at the time of the clock the game reads, and checks
// again every second while it runs, calling back whenever the answer changes (kTimeUp when a
// minor's hour is over).
class ComplianceStandIn final : public ComplianceService {
public:
    static constexpr int kUnknownAccount = 1100;

    explicit ComplianceStandIn(AccountStandIn& accounts);
    ~ComplianceStandIn() override;

    void Init(const Config& config, ResultCallback callback) override;
    void Startup(const std::string& userId) override;
    void Exit() override;

private:
    engine::Coroutine Watch(std::weak_ptr<const bool> alive);
    void Answer(int code, const std::string& message);

    AccountStandIn& accounts_;
    ResultCallback callback_;
    std::string userId_;
    int age_ = 0;
    int lastCode_ = 0;
    engine::ContinuationId watch_ = 0;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace sdk
