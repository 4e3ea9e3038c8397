/*
 * Loads one JSON object at construction and validates its members as they are read. A failed load
 * returns early with config_ empty, so each later Get logs its own error and returns an empty
 * string.
 */
#include "game/services/SdkConfig.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"

namespace splurge {

SdkConfig::SdkConfig(std::string address) : address_(std::move(address)) {
    auto asset = engine::AssetLoader::Current().LoadNow<engine::TextAsset>(address_);
    if (!asset) {
        engine::Log::Error(asset.error());
        return;
    }
    auto json = engine::ParseJson((*asset)->text());
    if (!json || !json->isObject()) {
        engine::Log::Error(address_ + ": " + (json ? std::string("not a JSON object") : json.error()));
        return;
    }
    config_ = json->asObject();
}

std::string SdkConfig::Get(const char* name, bool (*valid)(std::string_view), const char* form) const {
    const engine::JsonValue* v = config_.Find(name);
    // The order matters: valid is called only for a member that exists and is a string.
    if (v && v->isString() && valid(v->asString())) return v->asString();
    engine::Log::Error(address_ + ": " + name + " must be " + form);
    return {};
}

// Accepts an empty view as well; Hex compares the length before calling this.
bool SdkConfig::IsLowerHex(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace splurge
