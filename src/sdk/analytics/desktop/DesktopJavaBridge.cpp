/*
 * Stands in for the Java side with local objects, turning each static call on the analytics class
 * into a JSON line in a file. FindClass hands out the two shared objects made in the constructor.
 * A call on the analytics object goes through Write first, which opens, appends to and closes the
 * file, and only then is an answer looked up in online_params.json. The parameters are read and
 * parsed anew on each lookup, so the data directory path is the only state kept between calls.
 */
#include "sdk/analytics/desktop/DesktopJavaBridge.h"

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"
#include "sdk/analytics/jsonline/JsonLine.h"

namespace sdk {
namespace {

class DesktopActivity final : public JavaObject {};

class PlayerClass final : public JavaClass {
public:
    std::shared_ptr<JavaObject> GetStaticObject(const std::string& field) override {
        return field == "currentActivity" ? activity_ : nullptr;
    }
    void CallStatic(const std::string&, const std::vector<JavaValue>&) override {}
    std::string CallStaticString(const std::string&, const std::vector<JavaValue>&) override { return {}; }

private:
    // Made once, so repeated lookups of the field give the same object.
    std::shared_ptr<JavaObject> activity_ = std::make_shared<DesktopActivity>();
};

class AnalyticsClass final : public JavaClass {
public:
    explicit AnalyticsClass(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    std::shared_ptr<JavaObject> GetStaticObject(const std::string&) override { return nullptr; }

    void CallStatic(const std::string& method, const std::vector<JavaValue>& args) override {
        Write(method, args);
    }

    std::string CallStaticString(const std::string& method, const std::vector<JavaValue>& args) override {
        // Logged before the method is checked, so calls that get an empty answer are recorded too.
        Write(method, args);
        // A wrong argument count answers the empty string, not the caller's default.
        if (method != "getOnlineConfig" || args.size() != 2) return {};
        const auto* param = std::get_if<std::string>(&args[0]);
        const auto* def = std::get_if<std::string>(&args[1]);
        // A default that is not a string counts as empty.
        std::string fallback = def ? *def : std::string();
        if (!param) return fallback;
        return OnlineParam(*param).value_or(fallback);
    }

private:
    void Write(const std::string& method, const std::vector<JavaValue>& args) {
        JsonLine line("java:" + method);
        for (const JavaValue& v : args) {
            // At most one of these tests matches; an argument of another kind matches none and
            // leaves no gap, so ("a", object, 3) gives ["a",3].
            if (std::holds_alternative<std::monostate>(v)) line.String(nullptr);
            if (auto* s = std::get_if<std::string>(&v)) line.String(std::string_view(*s));
            if (auto* i = std::get_if<int32_t>(&v)) line.Int(*i);
            if (auto* b = std::get_if<bool>(&v)) line.Bool(*b);
            if (auto* f = std::get_if<float>(&v)) line.Float(*f);
        }
        const int fd = OpenAnalyticsFile(dataDir_);
        // A failure is only logged; the caller still gets its answer.
        if (fd < 0 || !line.Append(fd)) engine::Log::Error("cannot append to analytics.jsonl in " + dataDir_);
        if (fd >= 0) ::close(fd);
    }

    // The string member `name` of online_params.json; a missing or unreadable file, or a member of
    // another kind, gives nothing.
    std::optional<std::string> OnlineParam(const std::string& name) const {
        const std::string path = dataDir_ + "/online_params.json";
        auto text = engine::ReadFileIfExists(path);
        if (!text || !*text) return std::nullopt;
        auto json = engine::ParseJson(**text);
        if (!json || !json->isObject()) {
            engine::Log::Error(path + " is not a JSON object; online parameters take their defaults");
            return std::nullopt;
        }
        const engine::JsonValue* v = json->asObject().Find(name);
        if (!v || !v->isString()) return std::nullopt;
        return v->asString();
    }

    std::string dataDir_;
};

}  // namespace

// The analytics object copies the member dataDir_, since the parameter has already been moved
// from; this relies on dataDir_ being declared first in the class.
DesktopJavaBridge::DesktopJavaBridge(std::string dataDir)
    : dataDir_(std::move(dataDir)),
      player_(std::make_shared<PlayerClass>()),
      analytics_(std::make_shared<AnalyticsClass>(dataDir_)) {}

DesktopJavaBridge::~DesktopJavaBridge() = default;

std::shared_ptr<JavaClass> DesktopJavaBridge::FindClass(const std::string& name) {
    if (name == kPlayerClass) return player_;
    if (name == kAnalyticsClass) return analytics_;
    return nullptr;
}

}  // namespace sdk
