/*
 * Keeps one account as a JSON file and makes the ids and tokens that go into it. Save replaces the
 * whole file, Load accepts it only when complete, and Clear deletes it. Nothing is cached: each
 * Load reads the disk again.
 */
#include "sdk/account/standin/AccountStore.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "engine/prefs/AtomicFile.h"

namespace sdk {
namespace {

// Zero-padded to 16 digits, plus the terminator: 255 becomes "00000000000000ff".
std::string Hex64(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// The product wraps at 64 bits by design. Bytes are taken as unsigned, so that a non-ASCII name
// hashes alike on each platform; another hash would change the ids of existing names.
uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

AccountStore::AccountStore(std::string dataDir) : dir_(dataDir + "/TapSDK"), path_(dir_ + "/account.json") {}

std::string AccountStore::UnionIdFor(const std::string& name) {
    // The prefix keeps this id apart from the open id of the same name.
    return Hex64(Fnv1a("union:" + name));
}

std::string AccountStore::OpenIdFor(const std::string& name) {
    return Hex64(Fnv1a("open:" + name));
}

std::string AccountStore::NewToken() {
    std::random_device device;
    std::uniform_int_distribution<uint64_t> draw;
    // Two draws of 64 bits give 32 hex digits.
    return Hex64(draw(device)) + Hex64(draw(device));
}

std::optional<StoredAccount> AccountStore::Load() const {
    auto text = engine::ReadFileIfExists(path_);
    // No usable text means no account and logs nothing here; only text that lacks a field counts
    // as damaged.
    if (!text || !*text) return std::nullopt;
    auto json = engine::ParseJson(**text);
    const engine::JsonObject* o = json ? json->objectPtr() : nullptr;
    // Returns a pointer into `json`, null for a missing or non-string field; the account copies
    // the strings before `json` goes.
    auto str = [&](const char* name) -> const std::string* {
        const engine::JsonValue* v = o ? o->Find(name) : nullptr;
        return v ? v->stringPtr() : nullptr;
    };
    const engine::JsonValue* age = o ? o->Find("age") : nullptr;
    if (!str("name") || !str("unionid") || !str("openid") || !str("token") || !age || !age->isInt32()) {
        engine::Log::Error("account stand-in: " + path_ + " is damaged; no account is logged in");
        return std::nullopt;
    }
    return StoredAccount{*str("name"), age->asInt32(), *str("unionid"), *str("openid"), *str("token")};
}

// The folder, when missing, is made for its owner only by the write.
bool AccountStore::Save(const StoredAccount& account) const {
    engine::JsonObject o;
    o.Set("name", engine::JsonValue(account.name));
    o.Set("age", engine::JsonValue(static_cast<int32_t>(account.age)));
    o.Set("unionid", engine::JsonValue(account.unionid));
    o.Set("openid", engine::JsonValue(account.openid));
    o.Set("token", engine::JsonValue(account.token));
    // The temporary file is made with mode 0600, and the rename keeps it.
    if (engine::Status s = engine::WriteFileAtomically(path_, engine::ToJson(o)); !s) {
        engine::Log::Error("account stand-in: " + s.error());
        return false;
    }
    return true;
}

void AccountStore::Clear() const {
    // The result is ignored: with no file there is nothing to clear.
    std::remove(path_.c_str());
}

}  // namespace sdk
