#pragma once

#include <memory>
#include <string>

#include "sdk/analytics/api/JavaBridge.h"

namespace sdk {

// The Java side on the desktop. It knows two classes: the engine's player class, whose
// "currentActivity" stands for the running game, and the analytics class com.korvane.AppLogger,
// whose every static call is appended as one line {"fn":"java:METHOD","args":[...]} (objects left
// out) to analytics.jsonl in the data directory. Its "getOnlineConfig"(param, def) answers the
// string member `param` of the optional online_params.json in the data directory, else `def`.
class DesktopJavaBridge final : public JavaBridge {
public:
    static constexpr const char* kAnalyticsClass = "com.korvane.AppLogger";

    explicit DesktopJavaBridge(std::string dataDir);
    ~DesktopJavaBridge() override;

    std::shared_ptr<JavaClass> FindClass(const std::string& name) override;

private:
    std::string dataDir_;
    std::shared_ptr<JavaClass> player_;
    std::shared_ptr<JavaClass> analytics_;
};

}  // namespace sdk
