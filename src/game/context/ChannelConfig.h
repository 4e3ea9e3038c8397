#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"

namespace splurge {

// The record of the distribution channel this build is made for. The game never writes it.
class ChannelConfig {
public:
    enum class PayType : int32_t { Subscription = 0, AdOnly = 1, PurchasingAndAd = 2 };

    std::string channelName;
    std::string channelId;
    std::string channeShopLink;
    std::string channeForumlLink;
    bool isChinaChannel = false;
    bool enableAnti = false;
    std::string channelAntiId;
    std::string channelAntiToken;  // a credential: only ever taken from a setting
    bool useAndroidPrivacy = false;
    bool needLogin = false;
    bool isAAR = false;
    std::string privacyStr;
    std::string runtimeVersion;
    PayType payType = PayType::Subscription;
    // Address of the online configuration document; when set, the online module starts after the
    // splash. Empty: the module does not start.
    std::string onlineConfigURL;

    // Reads a record document (one JSON object whose members are the fields above, `payType` as
    // its number). Members missing from it keep their empty values; a member of the wrong kind or
    // an unknown pay type is a failure. A credential found in the document is ignored (and logged):
    // credentials come from the settings, see ApplyCredentials.
    static engine::Result<ChannelConfig> FromJson(const engine::JsonValue& json);

    // Fills the credentials from the settings of this machine: the environment variables
    // SPLURGE_<ID>_ANTI_ID and SPLURGE_<ID>_ANTI_TOKEN (ID = channel id in upper case), else the
    // members "channelAntiId" / "channelAntiToken" of the channel id's object in the file named by
    // $SPLURGE_CREDENTIALS (default $XDG_CONFIG_HOME/splurge/credentials.json, else
    // ~/.config/splurge/credentials.json). Missing settings leave the fields empty.
    void ApplyCredentials();
};

// Channel records and credential files are a few hundred bytes; anything beyond this is refused.
inline constexpr std::size_t kMaxChannelRecordBytes = std::size_t{1} << 20;

// The record for `name` from "<assetsDir>/channels/<name>.json" with its credentials applied.
engine::Result<ChannelConfig> LoadChannelConfig(const std::string& assetsDir, const std::string& name);

}  // namespace splurge
