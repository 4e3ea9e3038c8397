/*
 * Reads the cost offers from data/offers.json, all or nothing: the file is read, parsed and
 * checked for its two entries, then ReadPay converts each offer. The first failure ends the load
 * and goes back to the caller as an error, so a partly filled OfferData is never returned.
 */
#include "game/scene/SceneData.h"

#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"

namespace splurge {
namespace {

engine::Result<PayData> ReadPay(const engine::JsonValue& v) {
    using R = engine::Result<PayData>;
    const engine::JsonObject* o = v.objectPtr();
    if (!o) return R::Failure("an offer must be an object");
    const engine::JsonValue* message = o->Find("message");
    const engine::JsonValue* price = o->Find("price");
    const engine::JsonValue* unit = o->Find("unit");
    // Each pointer is tested before its type, since Find gives null for an absent key.
    if (!message || !message->isString() || !price || !price->isNumber() || !unit || !unit->isString())
        return R::Failure("an offer needs a string message, a number price and a string unit");
    return PayData{message->asString(), static_cast<float>(price->asDouble()), unit->asString()};
}

}  // namespace

engine::Result<OfferData> LoadOfferData(const std::string& assetsDir) {
    using R = engine::Result<OfferData>;
    std::string path = assetsDir + "/data/offers.json";
    auto text = engine::ReadWholeFile(path);
    if (!text) return R::Failure(text.error());
    auto json = engine::ParseJson(*text);
    if (!json) return R::Failure(path + ": " + json.error());
    const engine::JsonObject* o = json->objectPtr();
    // A root that is not an object leaves both pointers null and so ends in the same failure as
    // missing keys.
    const engine::JsonValue* list = o ? o->Find("systemPayDatas") : nullptr;
    const engine::JsonValue* free = o ? o->Find("baipiaoData") : nullptr;
    if (!list || !list->isArray() || list->asArray().empty() || !free)
        return R::Failure(path + ": needs a non-empty systemPayDatas list and a baipiaoData offer");
    OfferData data;
    for (const engine::JsonValue& item : list->asArray()) {
        auto pay = ReadPay(item);
        // One malformed offer rejects the whole file; the path is put in front because ReadPay
        // does not know it.
        if (!pay) return R::Failure(path + ": " + pay.error());
        data.systemPayDatas.push_back(*pay);
    }
    auto pay = ReadPay(*free);
    if (!pay) return R::Failure(path + ": " + pay.error());
    data.baipiaoData = *pay;
    return data;
}

}  // namespace splurge
