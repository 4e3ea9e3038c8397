/*
 * Loads a channel's settings from its JSON record and adds its credentials. LoadChannelConfig
 * checks the name, reads and parses the file, lets FromJson check the fields, then calls
 * ApplyCredentials, which needs the channelId just read. A bad record fails the load, while
 * trouble with the credentials file is only logged and the channel loads without them.
 */
#include "game/context/ChannelConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"

namespace splurge {
namespace {

using engine::JsonKind;
using engine::JsonValue;

// The first variable that is set and not empty wins; an empty result means there is no place to
// look.
std::string CredentialsPath() {
    if (const char* p = std::getenv("SPLURGE_CREDENTIALS"); p && *p) return p;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return std::string(x) + "/splurge/credentials.json";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::string(h) + "/.config/splurge/credentials.json";
    return {};
}

}  // namespace

engine::Result<ChannelConfig> ChannelConfig::FromJson(const JsonValue& json) {
    using R = engine::Result<ChannelConfig>;
    const engine::JsonObject* o = json.objectPtr();
    if (!o) return R::Failure("a channel record must be a JSON object");
    ChannelConfig c;
    // Checking goes on after a fault and a later one overwrites this text, so the failure names
    // the last fault found.
    std::string error;
    auto str = [&](const char* name, std::string& field) {
        const JsonValue* v = o->Find(name);
        // A missing or null string keeps the field's default. For flags only a missing one does;
        // null is an error there.
        if (!v || v->isNull()) return;
        if (!v->isString())
            error = std::string(name) + " must be a string";
        else
            field = v->asString();
    };
    auto flag = [&](const char* name, bool& field) {
        const JsonValue* v = o->Find(name);
        if (!v) return;
        if (!v->isBool())
            error = std::string(name) + " must be true or false";
        else
            field = v->asBool();
    };
    str("channelName", c.channelName);
    str("channelId", c.channelId);
    str("channeShopLink", c.channeShopLink);
    str("channeForumlLink", c.channeForumlLink);
    flag("isChinaChannel", c.isChinaChannel);
    flag("enableAnti", c.enableAnti);
    flag("useAndroidPrivacy", c.useAndroidPrivacy);
    flag("needLogin", c.needLogin);
    flag("isAAR", c.isAAR);
    str("privacyStr", c.privacyStr);
    str("runtimeVersion", c.runtimeVersion);
    str("onlineConfigURL", c.onlineConfigURL);
    // An empty address is allowed and skips the check.
    if (!c.onlineConfigURL.empty() && !engine::Application::IsOpenableUrl(c.onlineConfigURL))
        error = "onlineConfigURL must be an http or https address";
    if (const JsonValue* v = o->Find("payType")) {
        // The range is checked before the cast, so payType only takes the values 0 to 2.
        if (!v->isInt32() || v->asInt32() < 0 || v->asInt32() > 2)
            error = "payType must be 0, 1 or 2";
        else
            c.payType = static_cast<PayType>(v->asInt32());
    }
    // Credentials in the record do not fail the load. The warning names the key but not its value,
    // which keeps it out of the log.
    for (const char* secret : {"channelAntiId", "channelAntiToken"}) {
        const JsonValue* v = o->Find(secret);
        if (v && v->isString() && !v->asString().empty())
            engine::Log::Warning(std::string("channel record holds ") + secret +
                                 "; ignored: credentials come from the settings");
    }
    if (!error.empty()) return R::Failure(error);
    return c;
}

void ChannelConfig::ApplyCredentials() {
    std::string id;
    // Turns the id into part of a variable name: "my-shop1" becomes MY_SHOP1, read as
    // SPLURGE_MY_SHOP1_ANTI_ID. isalnum is undefined for negative values, hence the cast.
    for (char ch : channelId) id += std::isalnum(static_cast<unsigned char>(ch)) ? std::toupper(ch) : '_';
    bool fromEnv = false;
    if (!id.empty()) {
        // A variable that is set but empty still counts as given.
        if (const char* v = std::getenv(("SPLURGE_" + id + "_ANTI_ID").c_str()))
            channelAntiId = v, fromEnv = true;
        if (const char* v = std::getenv(("SPLURGE_" + id + "_ANTI_TOKEN").c_str()))
            channelAntiToken = v, fromEnv = true;
    }
    // One variable is enough to leave the file unread, so an id from the environment is never
    // paired with a token from the file.
    if (fromEnv || channelId.empty()) return;
    std::string path = CredentialsPath();
    if (path.empty()) return;
    auto text = engine::ReadFileIfExists(path, kMaxChannelRecordBytes);
    if (!text) {
        engine::Log::Error("credentials file: " + text.error() + "; no credentials used");
        return;
    }
    // The result holds an optional: an absent file is normal and passes without a log entry,
    // unlike a failed read above.
    if (!*text) return;
    auto json = engine::ParseJson(**text);
    if (!json || !json->isObject()) {
        engine::Log::Error("credentials file " + path + " is not a JSON object; no credentials used");
        return;
    }
    // The file is keyed by channelId as written, not by the upper-case form.
    const JsonValue* entry = json->asObject().Find(channelId);
    if (!entry || !entry->isObject()) return;
    if (const JsonValue* v = entry->asObject().Find("channelAntiId"); v && v->isString())
        channelAntiId = v->asString();
    if (const JsonValue* v = entry->asObject().Find("channelAntiToken"); v && v->isString())
        channelAntiToken = v->asString();
}

engine::Result<ChannelConfig> LoadChannelConfig(const std::string& assetsDir, const std::string& name) {
    using R = engine::Result<ChannelConfig>;
    constexpr std::size_t kMaxNameLength = 64;
    // The name becomes part of a path; without '/' and '.' it cannot lead out of the channels
    // folder. all_of is true for an empty name, so that is tested separately.
    const bool plain = std::all_of(name.begin(), name.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_';
    });
    if (name.empty() || name.size() > kMaxNameLength || !plain)
        return R::Failure("channel names are 1 to " + std::to_string(kMaxNameLength) +
                          " letters, digits, '-' and '_'");
    std::string path = assetsDir + "/channels/" + name + ".json";
    auto text = engine::ReadWholeFile(path, kMaxChannelRecordBytes);
    // Only a missing file gets its own message; other read failures keep the reader's text.
    if (!text)
        return R::Failure(text.failure() == engine::ReadFailure::NotFound ? "no channel record " + path
                                                                          : text.error());
    auto json = engine::ParseJson(*text);
    if (!json) return R::Failure(path + ": " + json.error());
    auto config = ChannelConfig::FromJson(*json);
    if (!config) return R::Failure(path + ": " + config.error());
    config->ApplyCredentials();
    return config;
}

}  // namespace splurge
