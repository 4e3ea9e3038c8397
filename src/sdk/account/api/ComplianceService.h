#pragma once

#include <functional>
#include <string>

#include "engine/core/CurrentInstance.h"

namespace sdk {

// The platform's minor-protection service. After Startup it checks the account and calls back
// with a code (kPlayAllowed, or a code that means the account may not play now) and a message,
// later on the main thread, and again whenever its answer changes.
class ComplianceService : public engine::CurrentInstance<ComplianceService> {
public:
    static constexpr int kPlayAllowed = 500;

    struct Config {
        std::string gameId;
        bool showSwitchAccount = false;
    };
    using ResultCallback = std::function<void(int code, const std::string& message)>;

    virtual ~ComplianceService() = default;
    virtual void Init(const Config& config, ResultCallback callback) = 0;
    // Starts the check for an account of the platform.
    virtual void Startup(const std::string& userId) = 0;
    // The player leaves.
    virtual void Exit() = 0;
};

}  // namespace sdk
